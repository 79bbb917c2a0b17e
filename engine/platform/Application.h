#pragma once
// Facts about the running application: identifier, where stored data goes, whether the
// network is reachable, the platform, the frame-rate target, window focus and pause, and
// quitting. The app sets these once at start-up from its command line; tests set them freely.

#include <string>

namespace rf {

// Both reachable kinds count as online; `--offline` makes the run NotReachable.
enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

struct Application {
    // The application identifier (a reverse domain name); stored keys are composed with it.
    static inline std::string identifier = "org.ragfield.game";
    // Directory for stored settings, logs and the stand-ins' files; empty means nothing is
    // written to disk. Set it with UseDataPath.
    static inline std::string dataPath;
    // Creates the directory (and its parents) and makes it the data path. On failure returns
    // false with `error` set and leaves the data path as it was.
    static bool UseDataPath(const std::string& path, std::string& error);
    static inline NetworkReachability internetReachability =
        NetworkReachability::ReachableViaLocalAreaNetwork;
    // Frames per second the window loop aims for (headless runs never sleep).
    static inline int targetFrameRate = 60;
    static inline bool isHeadless = false;
    // The operating system the run is on, as SDL names it ("Linux").
    static std::string platform();

    // Asks the main loop to end after this frame.
    static void Quit();

    // Window events: tell every active behaviour (OnApplicationFocus / OnApplicationPause /
    // OnApplicationQuit). A repeated state is not sent again.
    static void NotifyFocus(bool focused);
    static void NotifyPause(bool paused);
    static void NotifyQuit();
    // The app leaves the foreground (focus lost, then paused) or comes back to it (resumed,
    // then focus gained), as a phone reports it; the desktop window's focus and minimising
    // stand for it.
    static void NotifyForeground(bool foreground);
    static inline bool isFocused = true;
    static inline bool isPaused = false;
    // Default data directory: $XDG_DATA_HOME/ragfield, else ~/.local/share/ragfield (the home
    // from HOME, else from the account); empty when no absolute folder is known.
    static std::string DefaultDataPath();
};

}  // namespace rf
