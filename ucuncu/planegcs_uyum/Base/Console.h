// The solver's diagnostic console; we keep the solver silent.
#pragma once
namespace Base {
class ConsoleSingleton {
public:
    static constexpr int BufferSize = 4024;
    template <typename... A> void Log(const char*, A&&...) {}
    template <typename... A> void Warning(const char*, A&&...) {}
    template <typename... A> void Error(const char*, A&&...) {}
    template <typename... A> void Message(const char*, A&&...) {}
};
inline ConsoleSingleton& Console() {
    static ConsoleSingleton c;
    return c;
}
}  // namespace Base
