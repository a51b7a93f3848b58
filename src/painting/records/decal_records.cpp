/*
 * Resolves a wrap's or a decal's asset link to its texture on each call.
 */
#include "painting/records/decal_records.h"

#include "engine/render/texture.h"

namespace carbox {

TexturePtr WrapData::GetTexture() const { return textureAsset.Asset<Texture>(); }

TexturePtr DecalData::GetTexture() const { return textureAsset.Asset<Texture>(); }

}  // namespace carbox
