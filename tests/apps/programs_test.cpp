// Runs the built programs as a user does.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "platform/assets.h"
#include "support/temporary_folder.h"

namespace hasol {
namespace {

using testing::HasSubstr;

class ProgramsTest : public testing::Test {
 protected:
  struct Outcome {
    int status;
    std::string output, errors;
  };

  /// Runs a shell command in the temporary folder, with the programs on its path and no display.
  Outcome Shell(const std::string& command) {
    const auto programs = Assets::DefaultFolder().parent_path().parent_path() / "bin";
    const int status = std::system(
        fmt::format("cd '{}' && unset DISPLAY WAYLAND_DISPLAY XDG_DATA_HOME SDL_VIDEODRIVER && "
                    "export PATH='{}':\"$PATH\" HOME=\"$PWD\" XDG_RUNTIME_DIR=\"$PWD\" && "
                    "({}) </dev/null >output 2>errors",
                    folder.Path().string(), programs.string(), command)
            .c_str());
    return {WEXITSTATUS(status), Read("output"), Read("errors")};
  }

  std::string Read(const std::string& file) {
    std::ostringstream contents;
    contents << std::ifstream(folder.Path() / file).rdbuf();
    return contents.str();
  }

  void ExpectRefusal(const std::string& command, std::string_view message) {
    SCOPED_TRACE(command);
    const Outcome outcome = Shell(command);
    EXPECT_THAT(outcome.status, testing::AnyOf(1, 2));
    EXPECT_THAT(outcome.errors, HasSubstr(message));
    EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
    EXPECT_EQ(outcome.output, "");
  }

  TemporaryFolder folder;
};

/// The first group of the first match; empty if there is none.
std::string Find(const std::string& text, const char* pattern) {
  std::smatch match;
  return std::regex_search(text, match, std::regex(pattern)) ? match.str(1) : "";
}

TEST_F(ProgramsTest, BadInputGetsOneClearLineAndNothingIsReplaced) {
  // The empty database is a copy that broke off, and would be taken for a new world.
  ASSERT_EQ(Shell("touch file && mkdir odd && echo 'colour = 1' >odd/settings.toml && "
                  "hasol-drive --data damaged && cp -r damaged empty && : >empty/hasol.db && "
                  "seq 999 >damaged/hasol.db && mkdir before && cp -r damaged empty before")
                .status,
            0);
  const std::pair<const char*, const char*> cases[] = {
      {"--colour", "--colour"},
      {"--data file/folder", "file/folder"},
      {"--data damaged", "damaged"},
      {"--data empty", "empty/hasol.db is damaged: it is empty"},
      {"--data odd", "unknown setting \"colour\""},
      {"--profile ../other", "profile's name"},
      {"--server ftp://host", "server"},
  };
  for (const char* program : {"hasol", "hasol-drive"}) {
    for (const auto& [options, message] : cases) {
      ExpectRefusal(fmt::format("{} {}", program, options), message);
    }
    EXPECT_THAT(Shell(fmt::format("{} --help", program)).output, HasSubstr("--profile"));
  }
  for (const char* folder : {"damaged", "empty"}) {
    ExpectRefusal(fmt::format("timeout 10 hasol-server --data {}", folder), "is damaged");
    ExpectRefusal(fmt::format("hasol-admin --data {} get Event", folder), "is damaged");
  }
  ExpectRefusal("hasol-drive --clock noon", "--clock");
  ExpectRefusal("timeout 30 hasol", "no display");
  EXPECT_EQ(Shell("diff -r before/damaged damaged && diff -r before/empty empty").output, "");
}

TEST_F(ProgramsTest, WithADisplayTheGameAlsoShowsWhyItStoppedInAMessageBox) {
  if (Shell("command -v Xvfb && command -v xwininfo").status != 0) {
    GTEST_SKIP() << "Xvfb and xwininfo are not installed";
  }
  // The box waits for the player; the game and the box are ended together.
  const Outcome outcome = Shell(
      "mkdir empty && : >empty/hasol.db && "
      "{ Xvfb -displayfd 1 -nolisten tcp >display 2>/dev/null & } && xvfb=$! && "
      "for i in $(seq 100); do [ -s display ] && break; sleep 0.1; done && "
      "export DISPLAY=:$(cat display) && { setsid hasol --data empty 2>complaint & } && game=$! && "
      "for i in $(seq 100); do xwininfo -root -tree | grep -q '\"하솔전\"' && break; sleep 0.1; "
      "done; xwininfo -root -tree | grep -c '\"하솔전\"'; kill -- -$game; kill $xvfb; wait $xvfb");
  EXPECT_EQ(outcome.output, "1\n");
  EXPECT_EQ(Read("complaint"), "hasol: the database empty/hasol.db is damaged: it is empty\n");
}

TEST_F(ProgramsTest, AMistakeInADatabaseUrlDoesNotShowItsPassword) {
  for (const char* mistake : {"hasol-server postgresql://u:SECRET@host/db",
                              "hasol-server --postgres postgresql://u:SECRET@127.0.0.1:1/db",
                              "hasol-server --postgres postgresql://u:SECRET%@host/db",
                              "hasol-server --postgres postgresql://u:a@SECRET@host/db",
                              "hasol-admin --postgres postgresql://u:SECRET/a@host/db get Event"}) {
    ExpectRefusal(mistake, "");
    EXPECT_THAT(Read("errors"), testing::Not(HasSubstr("SECRET")));
  }
}

TEST_F(ProgramsTest, AMissingAssetIsNamed) {
  ExpectRefusal("mkdir bin && cp \"$(command -v hasol)\" bin && bin/hasol", "sprites.json");
}

TEST_F(ProgramsTest, TheEndOfTheDrivesInputAndSigtermSaveTheLatestEarnings) {
  const std::string play =
      "printf '%s\\n' 'wait 5' 'tap startButton' 'wait 30' 'tap userNameInput' 'type 청풍' "
      "'tap createButton' 'wait 30' back 'wait 40' screen";
  const auto drive = [](const char* data) {
    return fmt::format("hasol-drive --data {} --seed 7 --clock '2024-03-04 12:00:00'", data);
  };
  const std::pair<const char*, std::string> endings[] = {
      {"ended", fmt::format("{} | {} >answers", play, drive("ended"))},
      // The game waits for more input when it is told to end.
      {"terminated",
       fmt::format(
           "mkfifo commands && {{ {} <commands >answers & }} && exec 3>commands && {} >&3 "
           "&& for i in $(seq 600); do [ $(grep -c . answers 2>/dev/null) -ge 10 ] && break; "
           "sleep 0.1; done && kill -TERM $! && wait $!",
           drive("terminated"), play)},
  };
  for (const auto& [data, command] : endings) {
    SCOPED_TRACE(data);
    const Outcome outcome = Shell("rm -f commands answers && " + command);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.errors, "");
    const std::string answers = Read("answers");
    const std::string stored = Shell(fmt::format("hasol-admin --data {} get users", data)).output;
    const std::string gold = Find(stored, R"re("14_gold":"(\d+)")re");
    EXPECT_THAT(gold, testing::MatchesRegex("[1-9][0-9]*"));
    EXPECT_EQ(gold, Find(answers, R"re(goldTxt","text":"(\d+)")re"));
    EXPECT_EQ(Find(stored, R"re("13_player_exp":"(\d+)")re"),
              Find(answers, R"re(expTxt","text":"(\d+) / )re"));
  }
}

TEST_F(ProgramsTest, ARefusedSignUpSaysWhyAndIsTriedAgainWhenThePlayerAsks) {
  // The first new account spends the address's allowance. The second game is driven through a pipe,
  // so that the server can be stopped and started again between its commands.
  const std::string script = R"sh(
    serve() { hasol-server --data world --listen "$1" --signups-per-hour "$2" >server 2>&1 3>&- &
              server=$!
              for i in $(seq 100); do grep -q listening server && break; sleep 0.1; done; }
    answers() { for i in $(seq 600); do [ $(grep -c . b 2>/dev/null) -ge $1 ] && break;
                sleep 0.1; done; }
    drive() { timeout 120 hasol-drive --data game --profile "$1" --server $url; }
    trap 'kill $server 2>/dev/null' EXIT
    serve 127.0.0.1:0 1 && url=$(grep -o 'http://[0-9.:]*' server)
    printf '%s\n' 'wait 5' 'tap startButton' 'wait 5' screen | drive a >a
    mkfifo commands && { drive b <commands >b & } && game=$! && exec 3>commands
    printf '%s\n' 'wait 5' 'tap startButton' 'wait 5' screen >&3 && answers 4
    cp game/profiles/b/key key && ls -R game >files
    printf '%s\n' 'tap retrySignInButton' 'wait 5' screen >&3 && answers 7
    kill $server && wait $server
    hasol-admin --data world get users >users
    # The game dials again at most three seconds apart.
    serve ${url#http://} 2 && sleep 4
    printf '%s\n' 'tap retrySignInButton' 'wait 5' screen >&3 && answers 10
    exec 3>&- && wait $game; echo $? >ended
    kill $server && wait $server
    cmp key game/profiles/b/key && ls -R game | diff files -)sh";
  const Outcome outcome = Shell(script);
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  EXPECT_EQ(Read("ended"), "0\n");
  EXPECT_THAT(Read("a"), HasSubstr("introTxt"));
  std::vector<std::string> screens;
  std::istringstream answers(Read("b"));
  for (std::string line; std::getline(answers, line);) {
    if (line.find("labels") != std::string::npos) screens.push_back(line);
  }
  ASSERT_EQ(screens.size(), 3) << Read("b");
  for (int refused : {0, 1}) {
    SCOPED_TRACE(refused);
    EXPECT_THAT(screens[refused], HasSubstr("이 주소에서 새 계정을 너무 많이 만들었습니다."));
    EXPECT_THAT(screens[refused], HasSubstr("retrySignInButton"));
    EXPECT_THAT(screens[refused], HasSubstr("quitSignInButton"));
    EXPECT_THAT(screens[refused], testing::Not(HasSubstr("introTxt")));
  }
  EXPECT_EQ(Read("users"), "null\n");
  EXPECT_THAT(screens[2], HasSubstr("introTxt"));
  EXPECT_THAT(screens[2], testing::Not(HasSubstr("signInPanel")));
}

TEST_F(ProgramsTest, TheSameSeedClockAndCommandsGiveTheSameGame) {
  const auto play = [this](const std::string& name) {
    return Shell(fmt::format(
        "printf '%s\\n' 'wait 5' 'tap startButton' 'wait 30' 'tap userNameInput' 'type 청풍' "
        "'tap createButton' 'wait 30' back screen stats 'shot {0}.png' | "
        "hasol-drive --data {0} --seed 7 --clock '2024-03-04 12:00:00'",
        name));
  };
  const Outcome first = play("first");
  EXPECT_EQ(first.status, 0) << first.errors;
  EXPECT_EQ(std::ranges::count(first.output, '\n'), 11);
  EXPECT_THAT(first.output, testing::Not(HasSubstr("\"ok\":false")));
  EXPECT_THAT(first.output, HasSubstr("goldTxt"));
  EXPECT_EQ(play("second").output, first.output);
  EXPECT_THAT(Read("first.png"), testing::StartsWith("\x89PNG"));
  EXPECT_TRUE(Read("first.png") == Read("second.png"));
}

}  // namespace
}  // namespace hasol
