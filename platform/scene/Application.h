// The application delegate the host drives: it is asked for the view attributes,
// told when launching is done and when the app goes to and comes back from the
// background. The host constructs exactly one; getInstance() returns it.
#pragma once

namespace pf {

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The most recently constructed delegate still alive, or null.
    static Application* getInstance();

    // Before the view exists: set View::setContextAttributes here.
    virtual void initViewAttributes();
    // false: the host ends without running frames.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

private:
    static Application* s_instance;
};

} // namespace pf
