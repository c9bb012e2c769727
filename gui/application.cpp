#include "gui/application.h"

#include "gui/screen.h"

void TApplication::Initialize() {
    if (host_ && host_->Open())
        SetScreenScale(host_->DeviceScale());
}

int TApplication::Run() {
    if (!mainForm_)
        return 0;
    mainForm_->Show();
    if (!host_) {
        mainForm_->TakeFrame();
        return 0;
    }
    return host_->Run(*this, *mainForm_);
}
