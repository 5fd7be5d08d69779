/*
 * Plays the game through its own buttons, the back key, the network and the disk, and checks what
 * is shown, heard, opened and stored. Every test starts from the same prepared record and waits a
 * second before its first tap. Restart begins the game again on the same data folder, which shows
 * what was really saved.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/inspect.h"
#include "record/db_manager.h"
#include "record/object_pooling.h"
#include "record/sound_manager.h"
#include "scenes/wiring.h"
#include "support/flow_test.h"
#include "support/full_disk.h"

namespace hasol {
namespace {

class Shell : public FlowTest {
 protected:
  void SetUp() override {
    StartWith({{"53_tuto_num", "35"}});
    Wait(1);
  }
  // Looked up on every call, so a test that restarts the game gets the managers of the running
  // engine.
  const Managers& Game() { return *FindManagers(GetEngine()); }
};

TEST_F(Shell, TabsShowOnePageAndACurrencyLeadsToTheShop) {
  Tap("tab_4");
  EXPECT_TRUE(IsShown("page_4"));
  EXPECT_FALSE(IsShown("page_0"));
  Tap("specialButton");
  EXPECT_TRUE(IsShown("page_5"));
  EXPECT_TRUE(IsShown("tab_5/mark"));
  EXPECT_FALSE(IsShown("tab_4/mark"));
}

TEST_F(Shell, ToastsStackForASecondEachAndDoNotRepeatTheirSound) {
  Tap("settingButton");
  // Three taps give three panels at once but a single sound, and one second later all of them are
  // gone.
  for (int i = 0; i < 3; ++i) Tap("cafeButton");
  EXPECT_EQ(FindShown(GetEngine(), "NoticePanel").size(), 3);
  EXPECT_TRUE(Shows("연결할 주소가 설정되지 않았습니다"));
  EXPECT_EQ(TimesHeard("sfx/notice"), 1);
  Wait(1);
  EXPECT_FALSE(IsShown("NoticePanel"));
}

TEST_F(Shell, EachLinkOpensItsAddressFromTheSettingsFile) {
  // The file is written and closed before Restart, because the running game does not take up later
  // changes to it.
  std::ofstream(DataFolder() / "settings.toml")
      << "forum_link = 'https://a.test'\nstore_link = 'https://b.test'\nterms_link = "
         "'https://c.test'";
  Restart();
  for (const char* button : {"settingButton", "cafeButton", "reviewButton", "tocButton"})
    Tap(button);
  EXPECT_EQ(OpenedLinks(),
            (std::vector<std::string>{"https://a.test", "https://b.test", "https://c.test"}));
}

TEST_F(Shell, WithoutATermsLinkTheTermsInstalledWithTheGameOpen) {
  Tap("settingButton");
  Tap("tocButton");
  ASSERT_EQ(OpenedLinks().size(), 1u);
  const std::string& link = OpenedLinks()[0];
  ASSERT_TRUE(link.starts_with("file:///")) << link;
  const std::filesystem::path page = link.substr(std::string_view("file://").size());
  EXPECT_EQ(page, GetEngine().assets.Folder() / "documents/terms.html");
  std::ifstream file(page);
  const std::string text{std::istreambuf_iterator<char>(file), {}};
  EXPECT_THAT(text, testing::HasSubstr("이용 약관")) << page;
  EXPECT_FALSE(Shows("연결할 주소가 설정되지 않았습니다"));
}

TEST_F(Shell, TheBackKeyClosesAPanelThenAsksAndThenDoesNothing) {
  Tap("settingButton");
  Back();
  EXPECT_FALSE(IsShown("settingPanel"));
  EXPECT_FALSE(IsShown("exitPanel"));
  EXPECT_EQ(TimesHeard("sfx/notice"), 1);
  EXPECT_EQ(TimesHeard("sfx/close"), 0) << "one key, one sound";
  Back();
  // The second press opens the exit panel and this third one leaves it open, so its close button
  // can still be tapped.
  Back();
  Tap("closeExitButton");
  Back();
  Tap("exitButton");
  EXPECT_TRUE(HasQuit());
}

TEST_F(Shell, WithoutNetworkTheGameStandsStill) {
  const float playedBefore = std::stof(Stored("45_play_time"));
  Network(false);
  const double stoppedAt = GetEngine().time.now;
  Wait(120);
  EXPECT_TRUE(IsShown("offLinePanel"));
  EXPECT_EQ(GetEngine().time.now, stoppedAt);
  Network(true);
  Wait(60);
  EXPECT_FALSE(IsShown("offLinePanel"));
  // Only the 60 seconds after the network returned are added; the 120 without it count for
  // nothing.
  EXPECT_FLOAT_EQ(std::stof(Stored("45_play_time")), playedBefore + 60);
}

TEST_F(Shell, OnAFullDiskTheGameStandsStillAndItsWritesWait) {
  {
    // The disk is full only within this block. The contribution is saved meanwhile and has to be
    // held back.
    const FullDisk full;
    Game().dbMgr->SaveContri(777);
    Wait(5);
  }
  EXPECT_TRUE(IsShown("offLinePanel"));
  // No frame has run since the disk was freed, so the old value is still stored. The waiting write
  // goes through within the next second.
  EXPECT_EQ(Stored("16_contri"), "0");
  Wait(1);
  EXPECT_FALSE(IsShown("offLinePanel"));
  EXPECT_EQ(Stored("16_contri"), "777");
}

TEST_F(Shell, SettingsTakeEffectAndOutlastARestart) {
  Tap("settingButton");
  EXPECT_EQ(Text("bgmTxt"), "5");
  Tap("shakeButton");
  const Rect slider = Find("sfxSlider").ScreenRect();
  // Dragging to the left edge sets the effects to 0, which is why the tap after the restart makes
  // no click.
  Drag(slider.Centre(), {0, slider.Centre().y});

  Restart();
  Tap("settingButton");
  EXPECT_TRUE(IsShown("shakeOff"));
  EXPECT_TRUE(IsShown("effectOn"));
  EXPECT_EQ(Text("sfxTxt"), "0");
  EXPECT_EQ(TimesHeard("sfx/click"), 0);
  EXPECT_EQ(Game().soundMgr->bgmSource.Volume(), 0.5f);
}

TEST_F(Shell, APooledObjectIsFreeOnlyOnceReleasedAndAnOldLeaseCannotTakeItBack) {
  ObjectPooling& pool = *Game().pool;
  pool.Define(PoolFamily::Effect, "spark", [](Node&) {});
  // The name was defined for another family, so this one does not know it.
  EXPECT_EQ(pool.GetCastleObject("spark"), nullptr);

  Node& hidden = GetEngine().World().AddChild("hidden");
  hidden.Hide();
  Node* first = pool.GetEffectObject("spark");
  first->SetParent(hidden);
  // The first object is out of sight under a hidden parent but has not been released, so the pool
  // must hand out another.
  Node* second = pool.GetEffectObject("spark");
  EXPECT_NE(second, first);

  const Lease old(*first);
  // Has to come before the parent is destroyed, or the pooled object would go with it. The lease
  // taken above is out of date from here on.
  pool.ReleaseCarried(hidden);
  hidden.Destroy();
  second->Destroy();
  WaitFrames(1);
  ASSERT_EQ(pool.GetEffectObject("spark"), first);
  // The object is in use again under a newer lease, so releasing the old one must change nothing.
  pool.ReleaseObject(old);
  EXPECT_TRUE(first->IsShown());
  EXPECT_TRUE(pool.GetEffectObject("spark")->IsShown());
}

}  // namespace
}  // namespace hasol
