#pragma once
// Writes a shooter's stats into a projectile's attribute copies: one Visit per attribute kind
// that takes stats, and a generic one for the rest. Each attribute calls the overload of its own
// kind, or the generic one when there is none.

namespace Core::Weapons::Projectiles {

class ProjectileAttribute;
class ProjectileDamageAttribute;
class ProjectileDirectionForceAttribute;
class ProjectileCollisionsAttribute;
class ProjectileLineForceAttribute;
class ProjectileBounceAttribute;
class ProjectilePiercingAttribute;

class IProjectileAttributesVisitor {
 public:
  virtual ~IProjectileAttributesVisitor() = default;
  virtual void Visit(ProjectileAttribute& attribute) = 0;
  virtual void Visit(ProjectileDamageAttribute& attribute) = 0;
  virtual void Visit(ProjectileDirectionForceAttribute& attribute) = 0;
  virtual void Visit(ProjectileCollisionsAttribute& attribute) = 0;
  virtual void Visit(ProjectileLineForceAttribute& attribute) = 0;
  virtual void Visit(ProjectileBounceAttribute& attribute) = 0;
  virtual void Visit(ProjectilePiercingAttribute& attribute) = 0;
};

}  // namespace Core::Weapons::Projectiles
