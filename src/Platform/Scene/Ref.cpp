/*
 * Counts the holders of a RefLife and reports the use of an empty or expired Ref.
 */
#include "Platform/Scene/Ref.h"

#include <fmt/format.h>

#include "Platform/Scene/Lifecycle.h"

void RefLife::Release(RefLife* life) {
  if (life && --life->holders == 0) delete life;
}

void RefLife::Fail(const RefLife* life, const std::type_info& pointerType) {
  std::string type = TypeName(pointerType);
  // Ref passes the type of T*, which T may be incomplete for; this drops the star.
  type.pop_back();
  if (!life) throw MissingReference(fmt::format("Use of an empty reference to a {}", type));
  throw MissingReference(fmt::format("Use of the destroyed {} \"{}\"", type, life->lastPath));
}

Referable::~Referable() {
  life_->alive = false;
  // Gives up the target's own share, the 1 that holders starts with.
  RefLife::Release(life_);
}

void Referable::Expire(std::string path) {
  life_->alive = false;
  life_->lastPath = std::move(path);
}
