#pragma once

#include "engine/geometry/mesh_data.h"

/// The showroom's furniture. Each stands on the floor with its back to the plane z = 0, facing -Z.
namespace carbox::content {

MeshData ToolChest();
MeshData Workbench();
MeshData TireRack();
MeshData RollerDoor();
MeshData Sofa();
MeshData Planter();

}  // namespace carbox::content
