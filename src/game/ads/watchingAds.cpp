#include "game/ads/watchingAds.hpp"

// watchingAds has no behaviour of its own; this file keeps the one-pair-per-component layout.
