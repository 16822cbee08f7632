#pragma once
// The two layouts of the yes/no dialog.
namespace orbitwing {

enum class ConfirmDialogType : int {
    RESOURCE = 0,  // a reward offer: picture and advert mark
    RATE = 1,      // a plain question
};

}  // namespace orbitwing
