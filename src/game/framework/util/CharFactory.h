// Characters are made by the battle's factories; this name is kept for them and has no members of its own.
#pragma once

namespace Common {

class CharFactory {};

} // namespace Common
