/*
 * Builds ownership keys from a family name and a shop position: 0 gives the bare family,
 * "OpenSkin", and 2 gives "OpenSkin2". The families are saved keys exactly as spelled, so changing
 * a letter would orphan stored purchases.
 */
#include "progress/keys.hpp"

#include "platform/assert.hpp"

namespace progress {

namespace {
std::string numbered(std::string_view family, int position, int positions) {
  ENGINE_ASSERT(position >= 0 && position < positions, "shop position outside its catalogue");
  std::string key(family);
  if (position > 0) key += std::to_string(position);
  return key;
}
}  // namespace

std::string skinOwnershipKey(int position) { return numbered("OpenSkin", position, kSkinPositions); }
std::string wingOwnershipKey(int position) { return numbered("OpendedWing", position, kWingPositions); }
std::string tailOwnershipKey(int position) { return numbered("OpenedTail", position, kTailPositions); }

}  // namespace progress
