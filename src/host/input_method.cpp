/*
 * Carries keys to ibus or fcitx5 over D-Bus and turns what comes back into input events.
 * InputMethod::Find connects to one of them and builds a DbusInputMethod. Its Take sends each key
 * and leaves it with TypingOrder under the call's serial; Read drains the connection, and Handle
 * passes answers, commits, compositions and returned keys to the same TypingOrder, which queues
 * events in order of arrival. A key must be recorded as sent before its answer is handled. Where
 * X11 or the build option is absent, Find gives nothing.
 */
#include "host/input_method.h"

#include <algorithm>
#include <utility>

#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11) && defined(HASOL_INPUT_METHOD)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <dbus/dbus.h>
#include <xkbcommon/xkbcommon.h>

#include <spdlog/spdlog.h>
#include <cstdarg>
#include <cstdlib>
#include <fstream>
#include <functional>
#endif

namespace hasol {

// Keys and their releases wait here in the order sent. If a reset is pending, the first key after
// it leaves its serial as the mark at which Answered stops expecting the forgotten text; later
// keys do not move the mark.
void TypingOrder::Sent(std::uint32_t serial, TypedKey key) {
  if (forgotten && !std::exchange(keySentSinceReset, true)) firstKeyAfterReset = serial;
  waiting.emplace_back(serial, std::move(key));
}

void TypingOrder::Answered(std::uint32_t serial, bool taken) {
  // The input method handles the reset before the keys that follow it, so it has committed what
  // it forgot by now, if it ever does.
  if (keySentSinceReset && serial == firstKeyAfterReset) forgotten.reset();
  // Answers to calls that carried no key, such as FocusIn, come through here too. No key waits
  // under their serials, so they end at the next line.
  const auto key = std::ranges::find(waiting, serial, &decltype(waiting)::value_type::first);
  if (key == waiting.end()) return;
  if (!taken) Type(key->second);
  waiting.erase(key);
}

// Swallows one commit that equals the forgotten composition. After a reset while "한" was
// composing, a commit of "한" types nothing and a second "한" is typed. A different text is typed
// and leaves the forgotten one pending.
void TypingOrder::Committed(std::string_view text) {
  if (forgotten && text == *forgotten) {
    forgotten.reset();
    return;
  }
  // With the text committed nothing is being composed, so a Reset that follows has nothing to
  // forget.
  composing.clear();
  if (!text.empty()) events.push_back({.kind = InputEvent::Kind::Text, .text = std::string(text)});
}

// An empty text is sent on as well: it is how the engine learns that the composition has gone.
void TypingOrder::Composing(std::string_view text) {
  composing = text;
  events.push_back({.kind = InputEvent::Kind::Composition, .text = std::string(text)});
}

void TypingOrder::Reset() {
  // With nothing being composed, an earlier forgotten text stays as it is, because its commit may
  // still be on the way.
  if (composing.empty()) return;
  forgotten = std::exchange(composing, {});
  keySentSinceReset = false;
}

void TypingOrder::Forwarded(TypedKey key) {
  // Answers come in the order of the keys, so the oldest waiting key is the one being answered. A
  // held enter that is handed back takes its repeat mark from there, and Type then drops it.
  if (!waiting.empty()) key.repeat = waiting.front().second.repeat;
  Type(key);
}

// Types the waiting keys oldest first, behind the events already queued, so nothing typed before
// the loss changes places.
void TypingOrder::Lost() {
  for (const auto& [serial, key] : waiting) Type(key);
  waiting.clear();
}

std::vector<InputEvent> TypingOrder::Finish() { return std::exchange(events, {}); }

// Two patterns count as repeats. Presses alone: code 38 pressed at 1000 is new, and pressed again
// at 1500 it is still held, so it repeats. Pairs: 38 released at 1500 and pressed at 1500 matches
// the last release, so it repeats; released at 1500 and pressed at 1580, it is a new press.
bool HeldKeys::Repeats(unsigned code, std::uint64_t time, bool pressed) {
  const auto down = std::ranges::find(held, code);
  if (!pressed) {
    if (down != held.end()) held.erase(down);
    lastRelease = {code, time};
    return false;
  }
  // A window system that repeats a held key either sends presses alone, or pairs each with a
  // release at the same moment.
  const bool repeat = down != held.end() || lastRelease == std::pair{code, time};
  // Adding only new presses keeps a code in the list at most once, so the single erase on release
  // is enough.
  if (!repeat) held.push_back(code);
  return repeat;
}

// Turns a key into an event where nothing took it. A held character or backspace repeats; enter
// and back act once for each press.
void TypingOrder::Type(const TypedKey& key) {
  using enum TypedKey::Does;
  using Kind = InputEvent::Kind;
  // Releases are sent and answered like presses, but they type nothing.
  if (!key.pressed) return;
  switch (key.does) {
    case Type:
      events.push_back({.kind = Kind::Text, .text = key.text});
      break;
    case Enter:
      if (!key.repeat) events.push_back({.kind = Kind::Enter});
      break;
    case Backspace:
      events.push_back({.kind = Kind::Backspace});
      break;
    case Back:
      if (!key.repeat) events.push_back({.kind = Kind::Back});
      break;
    case Nothing:
      break;
  }
}

#if defined(SDL_VIDEO_DRIVER_X11) && defined(HASOL_INPUT_METHOD)
namespace {

/// How long the input method may take to set up the game's input context, in milliseconds. Keys
/// wait for no answer: they are sent, and typed when the answer comes.
constexpr int kSetUpMilliseconds = 2000;

using OwnedMessage = Owned<DBusMessage, dbus_message_unref>;

// A private connection has to be closed before its last reference goes; libdbus does not close it
// by itself.
void CloseConnection(DBusConnection* connection) {
  dbus_connection_close(connection);
  dbus_connection_unref(connection);
}
using OwnedConnection = Owned<DBusConnection, CloseConnection>;

/// Frees what libdbus put in it when it goes.
struct Error : DBusError {
  Error() { dbus_error_init(this); }
  ~Error() { dbus_error_free(this); }
  // A copy would share the strings that libdbus allocated, and both destructors would free them.
  Error(const Error&) = delete;
  Error& operator=(const Error&) = delete;
};

/// What a key does where nothing takes it, as the keyboard's mapping and the modifiers make it.
TypedKey KeyOf(KeySym symbol, unsigned modifiers, bool pressed) {
  // The key starts out as one that does nothing, and each early return below that sets no action
  // leaves it so.
  TypedKey key{.pressed = pressed};
  switch (symbol) {
    case XK_Return:
    case XK_KP_Enter:
      key.does = TypedKey::Does::Enter;
      return key;
    case XK_BackSpace:
      key.does = TypedKey::Does::Backspace;
      return key;
    case XK_Escape:
      key.does = TypedKey::Does::Back;
      return key;
    default:
      break;
  }
  // With control or alt held a key is a shortcut, not a character.
  if ((modifiers & (ControlMask | Mod1Mask)) != 0) return key;
  char text[8] = {};
  // The result counts the closing null byte: "a" gives 2. No character gives 0 and a buffer too
  // small gives -1, so 1 or less means there is no text.
  if (xkb_keysym_to_utf8(static_cast<xkb_keysym_t>(symbol), text, sizeof text) <= 1) return key;
  // Read as unsigned, since the lead byte of a Korean syllable, 0xED for instance, would be
  // negative in a signed char and pass for a control character. Tab (0x09) and delete (0x7F) are
  // turned away here.
  const auto first = static_cast<unsigned char>(text[0]);
  if (first < 0x20 || first == 0x7f) return key;
  key.does = TypedKey::Does::Type;
  key.text = text;
  return key;
}

/// The two input methods differ in names and in the shapes of a few messages.
enum class Flavour { Ibus, Fcitx };

constexpr const char* kIbusService = "org.freedesktop.IBus";
constexpr const char* kIbusContext = "org.freedesktop.IBus.InputContext";
constexpr const char* kFcitxService = "org.fcitx.Fcitx5";
constexpr const char* kFcitxContext = "org.fcitx.Fcitx.InputContext1";

/// ibus's capabilities: it shows the composition through the client, and knows about focus.
constexpr std::uint32_t kIbusPreeditText = 1 << 0, kIbusFocus = 1 << 3;
/// fcitx5's: the client shows the composition.
constexpr std::uint64_t kFcitxPreedit = 1 << 1, kFcitxFormattedPreedit = 1 << 4;
/// ibus marks a released key with this bit of its modifiers.
constexpr std::uint32_t kIbusRelease = 1U << 30;
/// X11 numbers keys from 8; ibus from 0.
constexpr std::uint32_t kIbusKeycodeOffset = 8;

/// Where ibus tells the clients of `display` its bus: `IBUS_ADDRESS`, or a file named after the
/// machine and the display in the user's configuration folder.
std::optional<std::string> IbusAddress(std::string_view display) {
  if (const char* address = std::getenv("IBUS_ADDRESS")) return address;
  const auto colon = display.rfind(':');
  if (colon == std::string_view::npos) return std::nullopt;
  // ":0.0" gives the host "unix" and the number "0", as the screen after the dot is cut off;
  // "pc:1" gives "pc" and "1".
  const std::string host = colon == 0 ? "unix" : std::string(display.substr(0, colon));
  std::string number(display.substr(colon + 1));
  number = number.substr(0, number.find('.'));
  std::string folder;
  // An empty XDG_CONFIG_HOME counts as unset, and the folder is then .config under HOME.
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) {
    folder = config;
  } else if (const char* home = std::getenv("HOME")) {
    folder = std::string(home) + "/.config";
  } else {
    return std::nullopt;
  }
  Error error;
  // libdbus allocates this string, so it is released with dbus_free once the file's name is built.
  char* machine = dbus_try_get_local_machine_id(&error);
  if (machine == nullptr) return std::nullopt;
  const std::string file = folder + "/ibus/bus/" + machine + "-" + host + "-" + number;
  dbus_free(machine);
  // A file that cannot be opened gives no lines, and the function ends with no address.
  std::ifstream lines(file);
  constexpr std::string_view kKey = "IBUS_ADDRESS=";
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(kKey)) return line.substr(kKey.size());
  }
  return std::nullopt;
}

// One input context on one connection. Keys go out only while it is connected and a field is open.
// Losing the connection is final: the object stays usable, but sends nothing more.
class DbusInputMethod final : public InputMethod {
 public:
  /// The input method drops the context when the connection closes.
  DbusInputMethod(Flavour flavour, OwnedConnection bus, std::string context, SDL_Window& window)
      : flavour(flavour), bus(std::move(bus)), context(std::move(context)), window(window) {}

  // Focus is announced only when a field opens or closes; a field that merely moves just has its
  // candidate list placed again. Answers still due for keys sent before closing are handled by
  // later calls of Read.
  void SetField(std::optional<SDL_Rect> area) override {
    if (!connected) return;
    if (!area) {
      if (!field) return;
      field.reset();
      // Reset goes out ahead of FocusOut, so a commit that it causes is already expected as
      // forgotten text.
      ResetContext();
      if (focused) Call("FocusOut", DBUS_TYPE_INVALID);
      dbus_connection_flush(bus.get());
      return;
    }
    const bool opened = !field;
    field = area;
    if (opened && focused) Call("FocusIn", DBUS_TYPE_INVALID);
    PlaceList();
  }

  void SetWindowFocus(bool on) override {
    // Focus again even where the window had it: SDL's idle client may have taken the focus of the
    // input method when the window gained it.
    focused = on;
    // Releases that happen while the window is away may not be reported here. A code left in the
    // list would make the key's next press look like a repeat.
    if (!on) held.Clear();
    // The focus is noted even with no field open, because SetField reads it when one opens.
    if (!connected || !field) return;
    Call(on ? "FocusIn" : "FocusOut", DBUS_TYPE_INVALID);
    if (on) PlaceList();
    dbus_connection_flush(bus.get());
  }

  void Take(const SDL_SysWMmsg& message) override {
    if (!Typing() || message.subsystem != SDL_SYSWM_X11) return;
    const XEvent& event = message.msg.x11.event;
    if (event.type != KeyPress && event.type != KeyRelease) return;
    XKeyEvent key = event.xkey;
    KeySym symbol = NoSymbol;
    char latin[8];
    // Only the symbol is wanted, with shift and the layout applied. The Latin text is ignored, as
    // KeyOf makes the UTF-8 text from the symbol.
    XLookupString(&key, latin, sizeof latin, &symbol, nullptr);
    const bool pressed = event.type == KeyPress;
    TypedKey typed = KeyOf(symbol, key.state, pressed);
    // Releases have to pass through here as well, or a key would count as held for ever.
    typed.repeat = held.Repeats(key.keycode, key.time, pressed);

    auto keysym = static_cast<dbus_uint32_t>(symbol);
    dbus_uint32_t state = key.state;
    dbus_uint32_t time = static_cast<dbus_uint32_t>(key.time);
    dbus_bool_t release = !pressed;
    std::optional<std::uint32_t> serial;
    if (flavour == Flavour::Ibus) {
      // X11's code 38 goes to ibus as 30, while fcitx5 gets X11's number unchanged.
      dbus_uint32_t code = key.keycode - kIbusKeycodeOffset;
      // ibus has no separate argument for a release, so it travels in the modifiers; fcitx5 gets a
      // boolean and the time.
      if (!pressed) state |= kIbusRelease;
      serial = Call("ProcessKeyEvent", DBUS_TYPE_UINT32, &keysym, DBUS_TYPE_UINT32, &code,
                    DBUS_TYPE_UINT32, &state, DBUS_TYPE_INVALID);
    } else {
      dbus_uint32_t code = key.keycode;
      serial = Call("ProcessKeyEvent", DBUS_TYPE_UINT32, &keysym, DBUS_TYPE_UINT32, &code,
                    DBUS_TYPE_UINT32, &state, DBUS_TYPE_BOOLEAN, &release, DBUS_TYPE_UINT32, &time,
                    DBUS_TYPE_INVALID);
    }
    if (serial) {
      order.Sent(*serial, std::move(typed));
      // Sending only queues the message. The flush gets the key out now rather than at the next
      // read.
      dbus_connection_flush(bus.get());
    } else {
      // Where the key could not be sent it is answered at once as not taken, and so typed. D-Bus
      // gives no message the serial 0, so this cannot match another waiting key.
      order.Sent(0, std::move(typed));
      order.Answered(0, false);
    }
  }

  void Reset() override {
    if (!Typing()) return;
    ResetContext();
    dbus_connection_flush(bus.get());
  }

  bool Typing() const override { return connected && field.has_value(); }

  std::vector<InputEvent> Read() override {
    // The timeout of 0 makes this take what has arrived without waiting.
    if (connected && !dbus_connection_read_write(bus.get(), 0)) Lose();
    // The condition is tested again after each message, because Handle may find that the
    // connection has gone.
    while (connected) {
      const OwnedMessage message(dbus_connection_pop_message(bus.get()));
      if (!message) break;
      Handle(*message);
    }
    // Reached after a loss too, so the keys that Lose has just typed are still delivered.
    return order.Finish();
  }

  bool Connected() const override { return connected; }

 private:
  /// Calls a method of the input context without waiting for its answer; the serial of the call,
  /// or nothing where it could not be sent.
  std::optional<std::uint32_t> Call(const char* method, int firstType, ...) {
    // The variable arguments are pairs of a D-Bus type and the address of a value of that type,
    // closed by DBUS_TYPE_INVALID. A value of another width behind the address would be misread,
    // hence the dbus_ types at the callers.
    const char* service = flavour == Flavour::Ibus ? kIbusService : kFcitxService;
    const char* interface = flavour == Flavour::Ibus ? kIbusContext : kFcitxContext;
    const OwnedMessage call(
        dbus_message_new_method_call(service, context.c_str(), interface, method));
    if (!call) return std::nullopt;
    va_list arguments;
    va_start(arguments, firstType);
    const bool built = dbus_message_append_args_valist(call.get(), firstType, arguments);
    va_end(arguments);
    dbus_uint32_t serial = 0;
    // This puts the message in the outgoing queue, and the caller flushes when its calls are
    // complete. The serial is the one that the answer will name.
    if (!built || !dbus_connection_send(bus.get(), call.get(), &serial)) return std::nullopt;
    return serial;
  }

  /// Tells the input method where its list of candidates may appear: below the field, in the
  /// screen's pixels.
  void PlaceList() {
    int left = 0, top = 0;
    SDL_GetWindowPosition(&window, &left, &top);
    // With the window at (100, 50) and the field at (20, 300) within it, the list is told (120,
    // 350) and the field's size. A field must be open, as it is read unchecked.
    dbus_int32_t x = left + field->x, y = top + field->y, w = field->w, h = field->h;
    Call(flavour == Flavour::Ibus ? "SetCursorLocation" : "SetCursorRect", DBUS_TYPE_INT32, &x,
         DBUS_TYPE_INT32, &y, DBUS_TYPE_INT32, &w, DBUS_TYPE_INT32, &h, DBUS_TYPE_INVALID);
    dbus_connection_flush(bus.get());
  }

  // The text held for ShowPreeditText is dropped along with the composition, or ibus could bring
  // back one that the game has finished with.
  void ResetContext() {
    Call("Reset", DBUS_TYPE_INVALID);
    order.Reset();
    preedit.clear();
  }

  void Lose() {
    connected = false;
    order.Lost();
    spdlog::warn("the input method has gone; typing goes on without it");
  }

  void Handle(DBusMessage& message) {
    const int type = dbus_message_get_type(&message);
    // An error counts as an answer that did not take the key. The key is typed instead of waiting
    // for ever.
    if (type == DBUS_MESSAGE_TYPE_METHOD_RETURN || type == DBUS_MESSAGE_TYPE_ERROR) {
      dbus_bool_t taken = FALSE;
      if (type == DBUS_MESSAGE_TYPE_METHOD_RETURN) {
        Error error;
        // Answers without a boolean, such as FocusIn's, fail here and count as not taken, which
        // has no effect as no key waits for them.
        if (!dbus_message_get_args(&message, &error, DBUS_TYPE_BOOLEAN, &taken,
                                   DBUS_TYPE_INVALID)) {
          taken = FALSE;
        }
      }
      order.Answered(dbus_message_get_reply_serial(&message), taken != FALSE);
      return;
    }
    if (type != DBUS_MESSAGE_TYPE_SIGNAL) return;
    // libdbus itself puts this signal in the queue when the connection drops. It carries no
    // context path, so it is tested before the path is.
    if (dbus_message_is_signal(&message, DBUS_INTERFACE_LOCAL, "Disconnected")) {
      Lose();
      return;
    }
    const char* path = dbus_message_get_path(&message);
    // Signals that belong to another object, the bus's own among them, are passed over.
    if (path == nullptr || context != path) return;
    if (flavour == Flavour::Ibus) {
      HandleIbus(message);
    } else {
      HandleFcitx(message);
    }
  }

  /// ibus sends its texts as a variant that holds a structure: a type name, attachments, the
  /// text, and its attributes.
  static std::string IbusText(DBusMessageIter& argument) {
    if (dbus_message_iter_get_arg_type(&argument) != DBUS_TYPE_VARIANT) return {};
    DBusMessageIter variant, fields;
    dbus_message_iter_recurse(&argument, &variant);
    if (dbus_message_iter_get_arg_type(&variant) != DBUS_TYPE_STRUCT) return {};
    dbus_message_iter_recurse(&variant, &fields);
    // Steps over the type name and the attachments to reach the text. A structure that ends sooner
    // gives an empty text.
    for (int skip = 0; skip < 2; ++skip) {
      if (!dbus_message_iter_next(&fields)) return {};
    }
    if (dbus_message_iter_get_arg_type(&fields) != DBUS_TYPE_STRING) return {};
    const char* text = nullptr;
    dbus_message_iter_get_basic(&fields, &text);
    // The pointer belongs to the message, so the text is returned as a string of its own.
    return text;
  }

  void HandleIbus(DBusMessage& message) {
    DBusMessageIter arguments;
    // ShowPreeditText and HidePreeditText are acted on without arguments, so a message that has
    // none is not turned away here.
    const bool any = dbus_message_iter_init(&message, &arguments);
    const char* name = dbus_message_get_member(&message);
    const std::string_view member = name ? name : "";
    if (member == "CommitText" && any) {
      order.Committed(IbusText(arguments));
    } else if (member == "UpdatePreeditText" && any) {
      preedit = IbusText(arguments);
      // After the text come the cursor and whether the composition shows.
      dbus_bool_t visible = TRUE;
      // The iterator still stands at the text, as IbusText reads through iterators of its own. If
      // the cursor or the flag is absent, the composition counts as visible.
      const bool atCursor = dbus_message_iter_next(&arguments);
      if (atCursor && dbus_message_iter_next(&arguments) &&
          dbus_message_iter_get_arg_type(&arguments) == DBUS_TYPE_BOOLEAN) {
        dbus_message_iter_get_basic(&arguments, &visible);
      }
      // A hidden composition reaches the engine as empty, but its text stays in preedit for a
      // later ShowPreeditText.
      order.Composing(visible ? preedit : "");
    } else if (member == "ShowPreeditText") {
      order.Composing(preedit);
    } else if (member == "HidePreeditText") {
      order.Composing("");
    } else if (member == "ForwardKeyEvent") {
      Error error;
      dbus_uint32_t keysym = 0, code = 0, state = 0;
      if (dbus_message_get_args(&message, &error, DBUS_TYPE_UINT32, &keysym, DBUS_TYPE_UINT32,
                                &code, DBUS_TYPE_UINT32, &state, DBUS_TYPE_INVALID)) {
        order.Forwarded(KeyOf(keysym, state, (state & kIbusRelease) == 0));
      }
    }
  }

  void HandleFcitx(DBusMessage& message) {
    const char* name = dbus_message_get_member(&message);
    const std::string_view member = name ? name : "";
    Error error;
    if (member == "CommitString") {
      const char* text = nullptr;
      if (dbus_message_get_args(&message, &error, DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID)) {
        order.Committed(text);
      }
    } else if (member == "UpdateFormattedPreedit") {
      // Pieces of text, each with its format, and the cursor.
      std::string text;
      DBusMessageIter arguments, pieces;
      if (dbus_message_iter_init(&message, &arguments) &&
          dbus_message_iter_get_arg_type(&arguments) == DBUS_TYPE_ARRAY) {
        dbus_message_iter_recurse(&arguments, &pieces);
        // The type becomes invalid past the last piece, which ends the loop. Pieces "한" and "글"
        // join into "한글"; their formats are not read.
        while (dbus_message_iter_get_arg_type(&pieces) == DBUS_TYPE_STRUCT) {
          DBusMessageIter piece;
          dbus_message_iter_recurse(&pieces, &piece);
          if (dbus_message_iter_get_arg_type(&piece) == DBUS_TYPE_STRING) {
            const char* part = nullptr;
            dbus_message_iter_get_basic(&piece, &part);
            text += part;
          }
          dbus_message_iter_next(&pieces);
        }
      }
      // No pieces means an empty text, which clears the composition shown.
      order.Composing(text);
    } else if (member == "ForwardKey") {
      dbus_uint32_t keysym = 0, state = 0;
      dbus_bool_t release = FALSE;
      if (dbus_message_get_args(&message, &error, DBUS_TYPE_UINT32, &keysym, DBUS_TYPE_UINT32,
                                &state, DBUS_TYPE_BOOLEAN, &release, DBUS_TYPE_INVALID)) {
        order.Forwarded(KeyOf(keysym, state, release == FALSE));
      }
    }
  }

  Flavour flavour;
  OwnedConnection bus;
  std::string context;  ///< The path of the game's input context.
  SDL_Window& window;
  bool connected = true;
  bool focused = true;
  /// The open field, in the window's pixels.
  std::optional<SDL_Rect> field;
  /// ibus shows again the composition it last hid.
  std::string preedit;
  // Take, Handle and Lose add to it, and Read empties it of finished events.
  TypingOrder order;
  HeldKeys held;
};

/// Calls a method and waits for its answer; nothing where it fails.
OwnedMessage CallAndWait(DBusConnection& bus, const char* service, const char* path,
                         const char* interface, const char* method,
                         const std::function<bool(DBusMessage&)>& append = {}) {
  const OwnedMessage call(dbus_message_new_method_call(service, path, interface, method));
  // Nothing is sent if the arguments could not be added; the caller sees the same empty result as
  // for a failed call.
  if (!call || (append && !append(*call))) return {};
  Error error;
  // Blocks the caller for up to 2000 milliseconds. Each of the two connecting functions makes two
  // such calls, so these waits can add up to 4 seconds.
  OwnedMessage answer(
      dbus_connection_send_with_reply_and_block(&bus, call.get(), kSetUpMilliseconds, &error));
  if (!answer) spdlog::debug("the input method did not answer {}: {}", method, error.message);
  return answer;
}

std::unique_ptr<InputMethod> ConnectIbus(Display* display, SDL_Window& window) {
  const char* name = DisplayString(display);
  const std::optional<std::string> address = IbusAddress(name ? name : "");
  if (!address) return nullptr;
  Error error;
  // A private connection is not shared with other users of libdbus in the process, so this object
  // may close it.
  OwnedConnection bus(dbus_connection_open_private(address->c_str(), &error));
  if (!bus) return nullptr;
  dbus_connection_set_exit_on_disconnect(bus.get(), FALSE);
  // A connection opened by address has to register with the bus before it may send other messages.
  if (!dbus_bus_register(bus.get(), &error)) return nullptr;
  const OwnedMessage made =
      CallAndWait(*bus, kIbusService, "/org/freedesktop/IBus", kIbusService, "CreateInputContext",
                  [](DBusMessage& call) {
                    const char* client = "hasol";
                    return dbus_message_append_args(&call, DBUS_TYPE_STRING, &client,
                                                    DBUS_TYPE_INVALID) != FALSE;
                  });
  const char* path = nullptr;
  if (!made ||
      !dbus_message_get_args(made.get(), &error, DBUS_TYPE_OBJECT_PATH, &path, DBUS_TYPE_INVALID)) {
    return nullptr;
  }
  // The path points into the answer's memory, so it is copied for use beyond that message.
  const std::string context = path;
  dbus_uint32_t capabilities = kIbusPreeditText | kIbusFocus;
  // The result is not looked at: a refusal here does not stop the connection from being used.
  CallAndWait(*bus, kIbusService, context.c_str(), kIbusContext, "SetCapabilities",
              [&](DBusMessage& call) {
                return dbus_message_append_args(&call, DBUS_TYPE_UINT32, &capabilities,
                                                DBUS_TYPE_INVALID) != FALSE;
              });
  // The bus delivers broadcast signals only to those who ask. The rule asks for this context's
  // alone.
  const std::string rule =
      "type='signal',interface='" + std::string(kIbusContext) + "',path='" + context + "'";
  // Given an error to fill, libdbus waits for the bus to accept the rule, so the test that follows
  // sees a refusal.
  dbus_bus_add_match(bus.get(), rule.c_str(), &error);
  if (dbus_error_is_set(&error)) return nullptr;
  spdlog::debug("typing through ibus");
  return std::make_unique<DbusInputMethod>(Flavour::Ibus, std::move(bus), context, window);
}

std::unique_ptr<InputMethod> ConnectFcitx(SDL_Window& window) {
  Error error;
  OwnedConnection bus(dbus_bus_get_private(DBUS_BUS_SESSION, &error));
  if (!bus) return nullptr;
  // libdbus sets bus connections made this way to end the process when they drop. Turned off, the
  // loss arrives as a message that Handle reads.
  dbus_connection_set_exit_on_disconnect(bus.get(), FALSE);
  // Asks only whether the name is taken, which does not start fcitx5 where it is not running.
  if (!dbus_bus_name_has_owner(bus.get(), kFcitxService, &error)) return nullptr;
  const OwnedMessage made = CallAndWait(
      *bus, kFcitxService, "/org/freedesktop/portal/inputmethod", "org.fcitx.Fcitx.InputMethod1",
      "CreateInputContext", [](DBusMessage& call) {
        // Hints about the client, as pairs of a name and a value.
        DBusMessageIter arguments, hints, hint;
        const char* key = "program";
        const char* value = "hasol";
        dbus_message_iter_init_append(&call, &arguments);
        // Builds an array with one pair of strings. Containers close from the inside out, and the
        // first step to fail makes the whole call fail.
        return dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, "(ss)", &hints) &&
               dbus_message_iter_open_container(&hints, DBUS_TYPE_STRUCT, nullptr, &hint) &&
               dbus_message_iter_append_basic(&hint, DBUS_TYPE_STRING, &key) &&
               dbus_message_iter_append_basic(&hint, DBUS_TYPE_STRING, &value) &&
               dbus_message_iter_close_container(&hints, &hint) &&
               dbus_message_iter_close_container(&arguments, &hints);
      });
  DBusMessageIter answer;
  if (!made || !dbus_message_iter_init(made.get(), &answer) ||
      dbus_message_iter_get_arg_type(&answer) != DBUS_TYPE_OBJECT_PATH) {
    return nullptr;
  }
  const char* path = nullptr;
  dbus_message_iter_get_basic(&answer, &path);
  const std::string context = path;
  dbus_uint64_t capabilities = kFcitxPreedit | kFcitxFormattedPreedit;
  CallAndWait(*bus, kFcitxService, context.c_str(), kFcitxContext, "SetCapability",
              [&](DBusMessage& call) {
                return dbus_message_append_args(&call, DBUS_TYPE_UINT64, &capabilities,
                                                DBUS_TYPE_INVALID) != FALSE;
              });
  const std::string rule =
      "type='signal',interface='" + std::string(kFcitxContext) + "',path='" + context + "'";
  dbus_bus_add_match(bus.get(), rule.c_str(), &error);
  if (dbus_error_is_set(&error)) return nullptr;
  spdlog::debug("typing through fcitx5");
  return std::make_unique<DbusInputMethod>(Flavour::Fcitx, std::move(bus), context, window);
}

}  // namespace

std::unique_ptr<InputMethod> InputMethod::Find(SDL_Window& window) {
  SDL_SysWMinfo info;
  // SDL requires the caller to fill in the version before it asks for the window's details.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(&window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  Display* display = info.info.x11.display;
  const char* chosen = std::getenv("SDL_IM_MODULE");
  const std::string_view module = chosen ? chosen : "";
  // A module named here is the only one tried: if it cannot be reached the result is null, not the
  // other one. An unset or different value goes on to try both.
  if (module == "ibus") return ConnectIbus(display, window);
  if (module == "fcitx") return ConnectFcitx(window);
  if (auto fcitx = ConnectFcitx(window)) return fcitx;
  return ConnectIbus(display, window);
}

#else

std::unique_ptr<InputMethod> InputMethod::Find(SDL_Window& /*window*/) { return nullptr; }

#endif

}  // namespace hasol
