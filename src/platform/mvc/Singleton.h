#pragma once

#include "platform/events/Callback.h"

namespace korvessa {

/// Bounds the life of all single instances: when it ends they are destroyed, newest first, and the next
/// use makes new ones. One is held around a run of the app, and one around every test.
class SingletonScope {
public:
    SingletonScope() = default;
    ~SingletonScope() { destroyAll(); }
    SingletonScope(const SingletonScope&) = delete;
    SingletonScope& operator=(const SingletonScope&) = delete;

    static void destroyAll();

private:
    template <class T>
    friend class Singleton;

    static void remember(Action destroy);
};

/// Gives `T` one instance, made on first use. `T` keeps its constructor private and befriends this class.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& api()
    {
        static std::unique_ptr<T> single;
        if (!single) {
            single = std::unique_ptr<T>(new T);
            SingletonScope::remember([] { single.reset(); });
        }
        return *single;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
};

} // namespace korvessa
