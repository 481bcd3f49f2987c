// Work handed to Qt's global thread pool, its result (or what it threw) as a future. On a thread
// of that pool Qt's raster engine does its fills inline; on any other thread it splits large
// fills over the pool, which on a busy machine costs more than it saves.
#pragma once

#include <QThreadPool>
#include <exception>
#include <future>
#include <memory>
#include <type_traits>
#include <utility>

namespace ui::qt {

template <class Work>
std::future<std::invoke_result_t<Work>> onPool(Work work) {
  using Result = std::invoke_result_t<Work>;
  auto promise = std::make_shared<std::promise<Result>>();
  std::future<Result> result = promise->get_future();
  QThreadPool::globalInstance()->start([promise, work = std::move(work)]() mutable {
    try {
      if constexpr (std::is_void_v<Result>) {
        work();
        promise->set_value();
      } else {
        promise->set_value(work());
      }
    } catch (...) {
      promise->set_exception(std::current_exception());  // thrown again where it is taken
    }
  });
  return result;
}

}  // namespace ui::qt
