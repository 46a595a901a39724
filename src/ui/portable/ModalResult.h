#pragma once
// How a modal form was left; the values are those of the message-box buttons.

namespace zn::ui {

enum class ModalResult { None = 0, Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

}  // namespace zn::ui
