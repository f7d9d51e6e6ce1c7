// The exception boundary's reporting end: reports now or once the current event is over.
#include "platform/Guard.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <exception>

#include "platform/Classes.h"

namespace {

constinit TExceptionReporter Reporter = nullptr;

void Report(const std::exception_ptr& error, TObject* sender) noexcept {
  try {
    try {
      std::rethrow_exception(error);
    } catch (const Exception& e) {
      if (!Reporter || !Reporter(sender, e)) throw;
    } catch (const std::exception& e) {
      if (!Reporter || !Reporter(sender, Exception(e.what()))) throw;
    } catch (...) {
      if (!Reporter || !Reporter(sender, Exception("Unknown error"))) throw;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "Unknown error\n");
  }
}

}  // namespace

void SetExceptionReporter(TExceptionReporter reporter) { Reporter = reporter; }

void HandleCurrentException(TObject* sender, bool deferred) noexcept {
  std::exception_ptr error = std::current_exception();
  if (!error) return;
  if (!deferred || !QCoreApplication::instance()) {
    Report(error, sender);
    return;
  }
  // The sender may be gone by then: find it again by its handle.
  const TComponentRef<TComponent> component(dynamic_cast<TComponent*>(sender));
  try {
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [error, component] { Report(error, component.Get()); });
  } catch (...) {
    Report(error, nullptr);
  }
}
