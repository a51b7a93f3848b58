/*
 * Passes requests for one advert on to the shared Presenter and queues its signals for the main
 * thread, where Loaded sets the flag that Show() needs.
 */
#include "engine/adverts/advert.h"

#include "engine/adverts/presenter.h"
#include "engine/bridge/runtime.h"

namespace carbox::adverts {

void Advert::Load() { Send(Shared<Presenter>().hasStock(order) ? Signal::Loaded : Signal::Failed); }

void Advert::Show() {
  if (!ready) return;
  showWanted = false;
  // A banner stays ready and can be shown again; any other form needs another Loaded first.
  ready = order.form == Form::Banner;
  Shared<Presenter>().Present(shared_from_this());
}

void Advert::ShowWhenReady() {
  showWanted = true;
  Show();
}

void Advert::Withdraw() {
  showWanted = false;
  Shared<Presenter>().Withdraw(*this);
}

void Advert::Send(Signal signal) {
  // The captured shared pointer keeps the advert alive until the task has run.
  Shared<bridge::Runtime>().PostToMainThread([self = shared_from_this(), signal] {
    if (signal == Signal::Loaded) self->ready = true;
    self->OnSignal(signal);
    if (signal == Signal::Loaded && self->showWanted) self->Show();
  });
}

}  // namespace carbox::adverts
