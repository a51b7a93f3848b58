#pragma once

#include "services/latest_instance.h"
#include "services/record/kestrove_interface.h"

namespace carbox {

/// Loads the publisher record once, shortly after start-up, and announces it.
class InterfaceManager : public LatestInstance<InterfaceManager> {
 public:
  /// Review mode, in which the game hides its rewards and adverts. It also holds until the record has arrived.
  static bool IsFakeGame();

  /// Whether the record is fetched from the publisher. Start-up switches this off, and the built-in text is used.
  static inline bool isUseKVService = true;

  Event<const KestroveInterface&> onInterfaceFinish;
  /// The built-in record.
  std::string defaultConfigAndroid;

  const KestroveInterface& KvInterface() const { return kvInterface; }

  void StartInterface();
  /// Gets the record from wherever `isUseKVService` says, and announces it.
  Routine IntefaceGet();
  /// Asks the store for its version of the app, and gets the record only once this version is on sale.
  Routine OnLineGet();
  /// Announces the record without asking the publisher.
  void ReadLast();
  /// Makes `text` the record. One that carries an error gives way to the last good one.
  void SetInterface(std::string text);
  /// Whether the store's lookup reply lists this version of the app, or a later one.
  static bool StoreHasThisVersion(const std::string& reply);

  void Start() override;

 private:
  std::string CachedText() const;
  void SetOnlineInterface(const std::string& reply);

  KestroveInterface kvInterface;
};

}  // namespace carbox
