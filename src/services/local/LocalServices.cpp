/*
 * Builds the local services around one embedded server, installs them for the game and drives them
 * each frame. LocalOptions gathers the settings for either a normal run or one in memory. The
 * constructor wires the services together and makes them the installed set; the destructor takes
 * that set away again. One pointer remembers the installed instance, and Current gives it out.
 */
#include "services/local/LocalServices.h"

#include "base/BuildInfo.h"
#include "base/files/Files.h"
#include "base/files/Settings.h"
#include "base/text/Strings.h"

namespace {

// Not owned. It follows the set given to Services::Install, and the two must change together.
LocalServices* current = nullptr;

std::string TablesFolder() {
    return Files::Join(BuildInfo::ContentFolder, "tables");
}

std::string DocumentsFolder() {
    return Files::Join(BuildInfo::ContentFolder, "server");
}

} // namespace

LocalOptions LocalOptions::FromSettings(const std::string& backendFolder, const std::string& deviceFolder) {
    Files::MakeFolder(backendFolder);
    LocalOptions options{.DeviceFolder = deviceFolder, .Threaded = true};
    options.RegulatedRegion = Settings::Bool("ads.ask_for_consent");
    options.Server.DatabasePath = Files::Join(backendFolder, "lumentale.db");
    options.Server.TablesFolder = TablesFolder();
    options.Server.DocumentsFolder = DocumentsFolder();
    options.Server.SaveKey = Settings::Text("backend.save_key");
    options.Server.Seed = static_cast<int64_t>(RandomGenerator::Fresh().NextBits());
    options.Server.TimerTrees = {Settings::Text("backend.timer_database"),
                                 Settings::Text("backend.timer_database_dev")};
    options.Server.ChatTrees = {Settings::Text("backend.chat_database"), Settings::Text("backend.chat_database_dev")};
    // Names are separated by commas, with blanks around them dropped: "one, two" gives "one" and
    // "two".
    for (const std::string& name : SplitNonEmpty(Settings::Text("backend.operators"), ',')) {
        options.Server.Operators.push_back(Trim(name));
    }
    return options;
}

// Threaded stays false, so the server works only when Update or RunNow steps it, and the empty
// DeviceFolder makes DeviceStorage skip the disk.
LocalOptions LocalOptions::InMemory() {
    return {.Server = {.TablesFolder = TablesFolder(),
                       .DocumentsFolder = DocumentsFolder(),
                       .SaveKey = "inmemory",
                       .PasswordCost = 1}};
}

// Members are built in the order the class declares them, not the order written here: Courier
// comes first, and Device before PlatformSignIn, which takes it. Moving a declaration can hand a
// constructor something not yet built. They are destroyed in reverse, so Backend goes before the
// Link it refers to.
LocalServices::LocalServices(const LocalOptions& options, Prompter& prompter)
    : Storage(options.DeviceFolder), Link(options.Server, options.Threaded, Courier), Backend(Link, Storage),
      Store({"LocalStore", Link, Courier, Backend.Auth(), prompter}, Courier),
      SecondStore({"LocalSecondStore", Link, Courier, Backend.Auth(), prompter}, Courier), Ads(Courier, prompter),
      Consent(Courier, prompter, Storage), Device(Courier, Storage), PlatformSignIn(Courier, Device), Review(Courier),
      Web(Courier), Analytics(Storage), CrashLog(Storage), Notifications(Storage),
      services{Backend, PlatformSignIn, Store,     SecondStore, Ads,    Consent,
               Review,  Notifications,  Analytics, CrashLog,    Device, Web} {
    Consent.IsRegulatedRegion = options.RegulatedRegion;
    Backend.LoggedIn = [this] { Store.Redeliver(); };
    // Installed last, once the services and the login handler are in place.
    Services::Install(&services);
    current = this;
}

LocalServices::~LocalServices() {
    // When a newer instance has been installed since, destroying this one must leave the newer one
    // in place.
    if (current != this) return;
    Services::Install(nullptr);
    current = nullptr;
}

LocalServices& LocalServices::Current() {
    if (!current) throw std::logic_error("the local services are not running");
    return *current;
}

// The order matters: polls started by Backend are queued before Link runs or collects work, and
// Link passes its answers to Courier before Courier's own update. When stepped, a poll can thus be
// asked, run and handed on within one call.
void LocalServices::Update(double seconds) {
    Backend.Update(seconds);
    Link.Update();
    Courier.Update(seconds);
}
