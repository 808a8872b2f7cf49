// The platform log. Lines go to standard error unless a sink is set. Main thread only.
#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/core/cancellation.h"

namespace magpie {

enum class LogLevel { Info, Warning, Error, Exception };

class Log {
public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  // Takes every line instead of standard error while it lives. Redirections nest.
  class Redirect {
  public:
    explicit Redirect(Sink sink);
    Redirect(const Redirect&) = delete;
    Redirect& operator=(const Redirect&) = delete;
    ~Redirect();

  private:
    Sink _sink;
    const Sink* _outer;
  };

  static void Info(std::string_view line) { Write(LogLevel::Info, line); }
  static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
  static void Error(std::string_view line) { Write(LogLevel::Error, line); }
  static void Exception(const std::exception& error) { Write(LogLevel::Exception, error.what()); }

  static void Write(LogLevel level, std::string_view line);
  static void WriteToStandardError(LogLevel level, std::string_view line);
};

// Runs the action; an error that escapes it goes to the exception log and no further.
template <class Action>
void Guarded(Action&& action) {
  try {
    std::forward<Action>(action)();
  } catch (const TaskCancelled&) {
    return;
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
}

}  // namespace magpie
