#pragma once

#include <functional>
#include <utility>

namespace tarvio::gui {

// A window made when it is first used rather than at start-up, so that the start builds only
// the first screen; once made it lives as long as the parent it was made with. Reached like a
// pointer to it: each use makes it if need be.
template <class Window> class LazyWindow {
public:
    explicit LazyWindow(std::function<Window*()> make) : make_(std::move(make)) {}
    LazyWindow(const LazyWindow&) = delete;
    LazyWindow& operator=(const LazyWindow&) = delete;

    Window* Get() {
        if (window_ == nullptr)
            window_ = make_();
        return window_;
    }
    // The window when it has been made; makes nothing.
    Window* Made() const { return window_; }

    Window* operator->() { return Get(); }
    Window& operator*() { return *Get(); }
    operator Window*() { return Get(); }

private:
    std::function<Window*()> make_;
    Window* window_ = nullptr;
};

// One of the windows another window shows: none, one given already made, or a lazy one.
template <class Window> class OtherWindow {
public:
    OtherWindow() = default;
    OtherWindow(Window* made) : made_(made) {}
    OtherWindow(LazyWindow<Window>& lazy) : lazy_(&lazy) {}

    // The window, made if need be; null when there is none.
    Window* Get() const { return lazy_ != nullptr ? lazy_->Get() : made_; }
    // The window when it has been made; makes nothing.
    Window* Made() const { return lazy_ != nullptr ? lazy_->Made() : made_; }

private:
    Window* made_ = nullptr;
    LazyWindow<Window>* lazy_ = nullptr;
};

} // namespace tarvio::gui
