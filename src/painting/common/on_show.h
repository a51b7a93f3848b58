#pragma once

namespace carbox {

class BaseCar;
class CarPaintingData;
class ModificationController;

/// The car that the workshop shows, or none.
BaseCar* CarOnShow();
/// The painting schemes of the current catalogue car, or none.
CarPaintingData* SchemesOnShow();
/// The tuning of the car in the menu's showroom, or none.
ModificationController* TuningOnShow();

}  // namespace carbox
