#pragma once
// A list of player actions for `ragfield --script FILE`, one a line:
//
//   wait S                     let S game seconds pass
//   click NAME                 press and release on the interface object NAME (or a path of
//                              names, Panel/Buttons/Play); an error when it is absent,
//                              hidden, covered or not interactable
//   tap X Y                    press and release at screen pixels (origin lower left)
//   tapworld X Y               the same at a point of the world (through the main camera)
//   drag X1 Y1 X2 Y2 S         press at the first point, move to the second over S seconds,
//                              release there
//   wheel N                    turn the wheel N notches (positive scrolls up)
//   key K                      press and release a key ("space", "escape", "a", "f1", ...)
//   expect NAME active         the object is shown (active in the hierarchy)
//   expect NAME inactive       the object exists and is hidden
//   expect NAME text=VALUE     its label (on it or below it) reads VALUE exactly
//   waitfor NAME WHAT S        let the game run until `expect NAME WHAT` holds (WHAT is
//                              active, inactive or text=VALUE); an error after S game seconds
//   network on|off             the device's internet connection comes back or goes away
//                              (as --offline does for a whole run)
//   screenshot FILE.png        write what is on screen now
//   dump                       print the game's state as one JSON line
//   background                 the app goes to the background (the window loses focus)
//   foreground                 the app comes back to the foreground (the window regains it)
//   quit                       end the run
//
// Blank lines (nothing but white space of any kind) and lines starting with # are ignored. An
// unknown or malformed line is an error naming the file and line; so is a time that is
// negative or longer than a day (86400 s).

#include <string>
#include <vector>

#include "engine/input/KeyCode.h"

namespace rf {

struct ScriptCommand {
    enum class Kind {
        Wait,
        Click,
        Tap,
        TapWorld,
        Drag,
        Wheel,
        Key,
        Expect,
        WaitFor,
        Network,
        Screenshot,
        Dump,
        Background,
        Foreground,
        Quit
    };
    enum class Expectation { Active, Inactive, Text };

    Kind kind = Kind::Wait;
    int line = 0;
    std::vector<float> numbers;  // seconds, coordinates, notches; the limit of a waitfor
    std::string name;            // object name or path; file of a screenshot
    Expectation expectation = Expectation::Active;
    std::string text;  // the expected label; "on" or "off" for network
    KeyCode key = KeyCode::None;
};

class Script {
  public:
    enum class Loaded { Ok, Unreadable, BadLine };
    // Reads and checks the whole file. Unreadable: the file is missing, not a regular file or
    // cannot be read; BadLine: `error` is "FILE:LINE: ..." for the first bad line. Bytes
    // outside printable ASCII show as \xHH in `error`.
    static Loaded Load(const std::string& path, Script& out, std::string& error);
    // The same from text; `name` is used in messages.
    static bool Parse(const std::string& text, const std::string& name, Script& out,
                      std::string& error);

    const std::vector<ScriptCommand>& commands() const { return commands_; }
    const std::string& name() const { return name_; }
    bool hasScreenshots() const;

  private:
    std::vector<ScriptCommand> commands_;
    std::string name_;
};

}  // namespace rf
