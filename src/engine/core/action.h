#pragma once

#include <functional>

using Action = std::function<void()>;
