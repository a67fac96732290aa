/*
 * Builds the world a game test runs in and takes it down again. The constructor sets settings,
 * clock, randomness and folders first, then creates the in-memory services, and adds the managers
 * last. From then on PassTime carries each frame's time to the clock and the services. The
 * destructor runs backwards, managers before services, and ends by giving the clock back to the
 * system and deleting the folder.
 */
#include "game/GameTest.h"

#include "base/BuildInfo.h"
#include "base/files/Files.h"
#include "base/files/Settings.h"
#include "base/math/Random.h"
#include "base/time/Clock.h"
#include "engine/assets/Assets.h"
#include "engine/frame/FrameLoop.h"
#include "engine/frame/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "game/framework/BookingMgr.h"
#include "game/framework/IdxDispenser.h"
#include "game/framework/data/JSecurity.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/text/OrvikTrans.h"
#include "services/local/LocalServices.h"

namespace {

LocalServices* runningServices = nullptr;

// What happens outside the game between two frames.
void PassTime() {
    if (!runningServices) return;
    // The clock moves first, so services updated in this frame already see the new time.
    Clock::Advance(Time::UnscaledDelta);
    runningServices->Update(Time::UnscaledDelta);
}

} // namespace

FRAME_SYSTEM(Input, PassTime)

GameTest::GameTest() : Folder(Files::MakeTemporaryFolder()), Player(std::make_unique<FixedPrompter>()) {
    Settings::LoadDefaults(Files::Join(BuildInfo::ContentFolder, "settings.ini"));
    Clock::Fix(StartMs, Zone);
    Random::FixEntropy(Seed);
    Application::SetPersistentDataPath(Files::Join(Folder, "saves"));
    Application::SetSystemLanguage("en");
    Local = std::make_unique<LocalServices>(LocalOptions::InMemory(), *Player);
    runningServices = Local.get();

    OrvikTrans::Init("en");
    Tables::Init();
    Add<Common::JSecurity>();
    Add<JPreloader>();
    Add<JHardwareKeyListener>();
    Add<IdxDispenser>();
    Add<BookingMgr>();
}

GameTest::~GameTest() {
    // The managers may save files and call services as they go.
    FrameLoop::Reset();
    // Cleared before the services are destroyed, so that PassTime finds null and not a dangling
    // pointer.
    runningServices = nullptr;
    Local.reset();
    Clock::UseSystemTime();
    Files::Remove(Folder);
}

void GameTest::Tap(Key key) {
    Input::Push(InputEvent::KeyDown(key));
    Input::Push(InputEvent::KeyUp(key));
    RunFrames();
}

void GameTest::AddAsset(std::string_view path, std::string_view bytes) {
    const std::string content = Files::Join(Folder, "content");
    Files::Write(Files::Join(content, path), bytes, Files::Durability::Cached);
    Assets::Mount(content);
}

void GameTest::SetTable(const std::string& name, std::string_view csv) {
    AddAsset("Table/" + name + ".csv", csv);
    // The table is read again from the path without its extension: "Shop" is written to
    // Table/Shop.csv and loaded as Table/Shop.
    Tables::InitTable(name, "Table/" + name, "", false);
}
