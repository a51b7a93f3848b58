#pragma once

#include <typeinfo>

#include "engine/ui/rect_transform.h"

namespace carbox {

class BaseController;

/// A stack of screens that replace one another inside its rectangle, and overlays that show on top of it.
///
/// A push, show or hide takes effect at the tweens' next update; a pop at once. While a push or pop is under way,
/// further ones are ignored.
class UIManager : public ui::Element {
 public:
  /// The one that woke last.
  static inline Ref<UIManager> defaultManager;

  std::vector<Ref<BaseController>> controllers;
  Ref<BaseController> rootController;

  template <class T>
  void Push(bool animated) {
    Push(GetController(typeid(T)), animated);
  }
  void Pop(bool animated);
  /// One screen a frame.
  Routine PopToRoot();
  void PopToRootController(bool animated);

  template <class T>
  void Show() {
    Show(GetController(typeid(T)));
  }
  template <class T>
  void Hide() {
    Hide(GetController(typeid(T)));
  }
  void HideAll();

  /// The controller of exactly that type; none, with an error in the log, when there is none.
  BaseController* GetController(const std::type_info& type) const;
  template <class T>
  T* GetController() const {
    return static_cast<T*>(GetController(typeid(T)));
  }
  /// Fills `controllers` from the descendants, inactive ones too.
  void GetAllControllers();

  BaseController* currentContrller() const;
  bool isShowingController() const { return !showedList.empty(); }

  void Awake() override { defaultManager = this; }
  void Start() override;

 private:
  void Push(BaseController* next, bool animated);
  void Show(BaseController* next);
  void Hide(BaseController* last);
  void BeginChange(BaseController& last, BaseController& next);
  void FinishChange(const Ref<BaseController>& last, const Ref<BaseController>& next);

  std::vector<Ref<BaseController>> list, showedList;
  bool isTransition = false;
  bool keepPopping = false;  ///< on to the root, one slide after another
};

/// One screen of a UIManager. The notifications come in the order in which they are listed for the two screens of a
/// change: the old one will disappear, the new one will appear, the old one did, the new one did.
class BaseController : public ui::Element {
 public:
  /// Found among its ancestors, also before the controller has woken.
  UIManager& Manager() const;

  template <class T>
  void Push() {
    Manager().Push<T>(false);
  }
  virtual void Pop() { Manager().Pop(false); }
  /// Slides another controller up over this one, beside the stack.
  template <class T>
  void Present() {
    Present(Manager().GetController(typeid(T)));
  }
  /// Slides the controller that this one has presented away again.
  virtual void Dismiss();

  virtual void ViewWillDisappear(bool /*animated*/) {}
  virtual void ViewWillAppear(bool /*animated*/) {}
  virtual void ViewDidDisappear(bool /*animated*/) {}
  virtual void ViewDidAppear(bool /*animated*/) {}

 private:
  void Present(BaseController* other);
  bool IsLinked() const { return presentedController || presentingController; }

  mutable Ref<UIManager> manager;
  Ref<BaseController> presentedController;   ///< the one that presented this
  Ref<BaseController> presentingController;  ///< the one that this has presented
};

}  // namespace carbox
