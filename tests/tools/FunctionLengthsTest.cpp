/*
 * Feeds snippets of C++ to Lengths::FunctionsIn and compares the functions it finds, in order,
 * with the expected ones. Measured turns each result into one string, so a single list comparison
 * covers name, line and length, and also catches a function too many or too few. Some tests keep
 * their snippets in tables that ExpectEach walks, the others hold one longer source each.
 */
#include "lengths/FunctionLengths.h"

#include <gmock/gmock.h>

#include <span>

using testing::ElementsAreArray;

namespace {

// Each function as "Name@line:length".
std::vector<std::string> Measured(std::string_view source) {
    std::vector<std::string> measured;
    for (const Lengths::Function& function : Lengths::FunctionsIn(source))
        measured.push_back(function.Name + "@" + std::to_string(function.Line) + ":" + std::to_string(function.Length));
    return measured;
}

struct Case {
    const char* What;
    const char* Source;
    std::vector<std::string> Functions;
};

void ExpectEach(std::span<const Case> cases) {
    // A failed EXPECT_THAT does not end the test, so the later cases still run, and What tells
    // which one failed.
    for (const Case& c : cases)
        EXPECT_THAT(Measured(c.Source), ElementsAreArray(c.Functions)) << c.What;
}

} // namespace

TEST(FunctionLengths, CountFromTheBodysOpeningBraceToItsClosingBrace) {
    const Case cases[] = {
        {"a definition whose signature takes two lines",
         "int Add(int a,\n        int b) {\n\n    return a + b;\n}\n",
         {"Add@2:4"}},
        {"one line", "void A::Nothing() {}\nvoid B::Nothing() const noexcept {}", {"A::Nothing@1:1", "B::Nothing@2:1"}},
        {"a destructor and operators",
         "Foo::~Foo() {\n}\nbool operator==(A, A) {}\nint Foo::operator()(int) const {}\nFoo::operator bool() const {}",
         {"Foo::~Foo@1:2", "operator==@3:1", "Foo::operator()@4:1", "Foo::operator bool@5:1"}},
        {"a trailing return type and noexcept(...)",
         "auto Make() -> std::vector<int> {\n}\nvoid F() noexcept(true) {}",
         {"Make@1:2", "F@3:1"}},
        {"a constructor's initialisers, braced or not",
         "Foo::Foo(int a)\n    : Base{a}, b(a), c{\n    1} {\n    Run();\n}\n",
         {"Foo::Foo@3:3"}},
        {"a statement macro before a definition, and a definition by a macro",
         "COMPONENT(Foo, Component, Field)\nvoid Foo::OnShow() {\n}\nSERVER_FUNCTION(buy, Player) {}\n",
         {"Foo::OnShow@2:2", "SERVER_FUNCTION(buy, Player)@4:1"}},
        {"functions in classes, named after them",
         "namespace {\nstruct Row {\n    int Cost() const { return 1; }\n"
         "    class Inner final : public Base<void(int)> {\n"
         "        void Go() override {}\n    };\n};\n}\nstruct Row* Make() {}\n"
         "template <class T>\nstruct std::hash<Ref<T>> {\n    size_t operator()(const Ref<T>&) const {}\n};\n",
         {"Row::Cost@3:1", "Row::Inner::Go@5:1", "Make@9:1", "std::hash::operator()@12:1"}},
        {"a function template", "template <class T, int N = (1 > 2)>\nT Pick(T a) {\n}\n", {"Pick@2:2"}},
    };
    ExpectEach(cases);
}

TEST(FunctionLengths, BracesOfLiteralsCommentsAndThePreprocessorAreNoBraces) {
    const char* source = "#define OPEN {\n"
                         "#define CLOSE \\\n    }\n"
                         "void F() {\n"
                         "    auto a = \"{\\\"\", b = '}', c = '\\'', d = u8\"{\";\n"
                         "    int e = 1'000'000, f = 0x1'F;  // }\n"
                         "    auto g = R\"x(\n  } \")\" \n)x\";\n"
                         "    /* {\n } */\n"
                         "}\n"
                         "void G() {}\n";
    EXPECT_THAT(Measured(source), ElementsAreArray({"F@4:9", "G@13:1"}));
}

TEST(FunctionLengths, LambdasBelongToTheirFunctionAndDataIsNoFunction) {
    // Inside F the lambdas are not listed, as its 8 lines already hold theirs. Outside any
    // function each lambda is listed, with the name of its class if it has one.
    const Case cases[] = {
        {"lambdas and blocks inside a function",
         "void F() {\n    auto a = [this] {\n    };\n"
         "    if (a) {\n        Call([&](int x) -> int {\n        });\n    }\n}\n",
         {"F@1:8"}},
        {"a table is data, and its lambdas are functions",
         "const Row Rows[] = {\n    {1, \"a\", [](int x) {\n        return x;\n    }},\n    {2, \"b\", nullptr},\n};\n",
         {"lambda@2:3"}},
        {"initialisers, arrays and enums",
         "int a[3]{1, 2, 3};\nFoo b{Bar{1}, [] {}};\nenum class E : int { A, B };\n"
         "std::function<void()> c = [] {\n};\nstd::vector<int> d = {1};\n",
         {"lambda@2:1", "lambda@4:2"}},
        {"a member's initialiser",
         "struct S {\n    Action Done{this, [this] {\n    }};\n    int n = {};\n};\n",
         {"S::lambda@2:2"}},
        {"extern blocks and access labels",
         "extern \"C\" {\nvoid F() {}\n}\nclass C {\npublic:\n    C() : n(0) {}\n"
         "private:\n    int n;\n};\n",
         {"F@2:1", "C::C@6:1"}},
    };
    ExpectEach(cases);
}

TEST(FunctionLengths, HandSetTablesInsideAFunctionAreData) {
    // The lines from the off marker to the on marker, both included, are taken off: F spans 8
    // lines less 5, which leaves 3. An off marker that is never closed reaches to the end, so G is
    // still listed, but with length 0.
    const char* source = "void F() {\n"
                         "    // clang-format off: a table\n"
                         "    const int table[] = {\n"
                         "        1, 2,\n"
                         "    };\n"
                         "    // clang-format on\n"
                         "    Use(table);\n"
                         "}\n"
                         "// clang-format off\n"
                         "void G() {\n"
                         "}\n";
    EXPECT_THAT(Measured(source), ElementsAreArray({"F@1:3", "G@10:0"}));
}
