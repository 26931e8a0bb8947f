// Brings the scene's colliders and bodies over to Bullet before a step or a ray cast, and bodies back after a
// step (Bullet 3, float build). Only what changed is touched: components enabled, disabled or changed,
// destroyed objects, and the transforms the engine lists as changed, with everything below them.

#include <algorithm>

#include "backends/bullet/bullet_world_impl.hpp"
#include "engine/collider.hpp"
#include "engine/engine.hpp"
#include "engine/rigidbody.hpp"

namespace engine {

using bullet::BodyRecord;
using bullet::ShapeRecord;
using bullet::toBt;
using bullet::toQuat;
using bullet::toVec;

namespace {

// Changes reach Bullet through records: a ShapeRecord for a collider and a BodyRecord for a
// rigidbody, each owning its Bullet objects and carrying flags such as rebuild, moved and placed.
// sync() settles which body owns a changed collider, then walks the moved subtrees, and last
// rebuilds or moves the bodies those passes flagged. A collider without a body becomes a static
// object at once, while one under a body waits for buildBody. applyBodyState needs the Bullet
// bodies sync has built and runs before the step; writeBack runs after it.
constexpr int kAllGroups = btBroadphaseProxy::AllFilter;

// Keeps the list ordered by id, so a body's compound children come out in the same order however
// its colliders were attached. Putting id 7 into 2, 5, 9 lands before 9. Duplicates are not
// checked; resolveOwner detaches a record before inserting it.
void insertById(std::vector<ShapeRecord*>& list, ShapeRecord* shape) {
  auto at = std::lower_bound(list.begin(), list.end(), shape,
                             [](const ShapeRecord* x, const ShapeRecord* y) { return x->id < y->id; });
  list.insert(at, shape);
}

// Keeps the order of the remaining records, which insertById's binary search relies on. A record
// that is not in the list changes nothing.
void eraseFrom(std::vector<ShapeRecord*>& list, ShapeRecord* shape) {
  list.erase(std::remove(list.begin(), list.end(), shape), list.end());
}

// The kind tells which record type the untyped user pointer leads to. Owner id 0 means "no body":
// body ids start at 1, and refilterAll takes 0 as the sign of a static object.
void tagObject(btCollisionObject& object, bullet::ObjectKind kind, void* record, int layer, uint32_t ownerId) {
  object.setUserPointer(record);
  object.setUserIndex(kind);
  object.setUserIndex2(layer);
  object.setUserIndex3(static_cast<int>(ownerId));
}

}  // namespace

void BulletPhysicsWorld::Impl::addObject(btCollisionObject& object, bool sleeping) {
  if (auto* body = btRigidBody::upcast(&object)) {
    // A rigid body has to go in through addRigidBody, or the dynamics world would not simulate it.
    // The group and mask let everything through, which leaves the choice of pairs to the filter
    // callback.
    world.addRigidBody(body, kAllGroups, kAllGroups);
  } else {
    world.addCollisionObject(&object, kAllGroups, kAllGroups);
  }
  // A sleeping static object costs nothing per step; moveStatic updates its bounds by hand.
  if (sleeping) object.forceActivationState(ISLAND_SLEEPING);
}

void BulletPhysicsWorld::Impl::removeObject(btCollisionObject& object) {
  // The broadphase handle is set only while the object is in a world, so a second removal does
  // nothing.
  if (object.getBroadphaseHandle()) world.removeCollisionObject(&object);
}

// The queued flag keeps a collider that changes several times between syncs in the list once;
// takeStructure clears it.
void BulletPhysicsWorld::Impl::queueShape(ShapeRecord& shape) {
  if (shape.queued) return;
  shape.queued = true;
  changedShapes.push_back(&shape);
}

// Takes the record out of the lookups but keeps it alive in retiredShapes, because the work queues
// and a body's lists may still point to it. A null collider marks it as retired for those loops.
// Its Bullet object stays in the world until takeStructure detaches it.
void BulletPhysicsWorld::Impl::retire(ShapeRecord& shape) {
  auto entry = shapes.find(shape.collider);
  ENGINE_ASSERT(entry != shapes.end() && entry->second.get() == &shape, "a retired collider is one the world knows");
  shape.collider = nullptr;
  auto node = nodes.find(shape.object);
  if (node != nodes.end()) {
    eraseFrom(node->second.shapes, &shape);
    // The node goes only when neither a collider nor a body is left on the object.
    if (node->second.shapes.empty() && !node->second.body) nodes.erase(node);
  }
  retiredShapes.push_back(std::move(entry->second));
  shapes.erase(entry);
}

// The Bullet object is kept for reuse when the collider is placed again.
void BulletPhysicsWorld::Impl::unplace(ShapeRecord& shape) {
  if (shape.standalone) removeObject(*shape.standalone);
  shape.placed = false;
}

void BulletPhysicsWorld::Impl::detach(ShapeRecord& shape) {
  unplace(shape);
  if (shape.body) {
    // The list is chosen by the stored trigger flag, so that flag must still have the value it had
    // when the shape was inserted.
    eraseFrom(shape.trigger ? shape.body->triggers : shape.body->solids, &shape);
    // The body's Bullet shape may still refer to this collider until buildBody replaces it.
    shape.body->rebuild = true;
    shape.body = nullptr;
  }
}

// The search starts at the object itself, so the nearest body wins: with bodies on both a root and
// its child, a collider on the grandchild belongs to the child's body.
BodyRecord* BulletPhysicsWorld::Impl::findOwner(const GameObject& object) const {
  for (const GameObject* o = &object; o; o = o->parent()) {
    auto node = nodes.find(o);
    if (node != nodes.end() && node->second.body) return node->second.body;
  }
  return nullptr;
}

void BulletPhysicsWorld::Impl::resolveOwner(ShapeRecord& shape) {
  BodyRecord* owner = findOwner(*shape.object);
  // An unchanged owner needs no work, except for a collider with no body that has not been placed
  // yet: both pointers are null then, but it still has to enter the world.
  if (owner == shape.body && (owner || shape.placed)) return;
  detach(shape);
  shape.body = owner;
  if (owner) {
    insertById(shape.trigger ? owner->triggers : owner->solids, &shape);
    owner->rebuild = true;
  } else {
    placeStatic(shape);
  }
}

void BulletPhysicsWorld::Impl::placeStatic(ShapeRecord& shape) {
  const Collider& collider = *shape.collider;
  shape.trigger = collider.isTrigger();
  shape.revision = collider.revision();
  // What the shape was built from is remembered: takeStructure compares the revision and trigger
  // flag, moveStatic the scale and layer, to tell whether it is out of date.
  shape.builtScale = shape.object->transform().lossyScale();
  shape.layer = shape.object->layer();
  shape.shape = bullet::buildShape(collider, shape.builtScale);
  if (!shape.standalone) shape.standalone = std::make_unique<btCollisionObject>();
  btCollisionObject& object = *shape.standalone;
  object.setCollisionShape(shape.shape.get());
  // With no contact response a trigger still yields contacts but pushes nothing.
  object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                           (shape.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
  tagObject(object, bullet::kShapeObject, &shape, shape.layer, 0);
  object.setWorldTransform(bullet::colliderWorldPose(collider));
  addObject(object, true);
  shape.placed = true;
}

void BulletPhysicsWorld::Impl::moveStatic(ShapeRecord& shape) {
  if (!shape.placed) return;
  // The scale is built into the shape, and the layer counts when pairs are made, so either change
  // means taking the object out and placing it anew. A plain move only needs a new pose.
  if (shape.object->transform().lossyScale() != shape.builtScale || shape.object->layer() != shape.layer) {
    unplace(shape);
    placeStatic(shape);
    return;
  }
  shape.standalone->setWorldTransform(bullet::colliderWorldPose(*shape.collider));
  // A ray cast may come before the next step, and it finds objects by their broadphase bounds.
  world.updateSingleAabb(shape.standalone.get());
}

void BulletPhysicsWorld::Impl::unplaceBody(BodyRecord& body) {
  // The body is null in a record that has not been built yet. Triggers are world objects of their
  // own and must be taken out separately.
  if (body.body) removeObject(*body.body);
  for (ShapeRecord* trigger : body.triggers) unplace(*trigger);
}

// Builds the body anew from the component and the current transforms, for a first build as well as
// for any change that cannot be patched in place. The old objects leave the world first, and the
// old body is freed before the shapes it points to are replaced.
void BulletPhysicsWorld::Impl::buildBody(BodyRecord& record) {
  unplaceBody(record);
  record.body.reset();
  record.compound.reset();
  Rigidbody& component = *record.component;
  record.kinematic = component.isKinematic();
  record.rebuild = false;
  record.moved = false;
  record.depth = 0;
  // Counts ancestors: a root gets 0, its grandchild 2. sync compares this with the old value to
  // decide whether bodyOrder needs sorting.
  for (const GameObject* o = record.object->parent(); o; o = o->parent()) ++record.depth;

  const btTransform bodyPose = bullet::objectWorldPose(*record.object);
  const btTransform toBody = bodyPose.inverse();
  const int layer = record.object->layer();
  auto buildPart = [&](ShapeRecord& shape) {
    shape.trigger = shape.collider->isTrigger();
    shape.revision = shape.collider->revision();
    shape.builtScale = shape.object->transform().lossyScale();
    shape.layer = shape.object->layer();
    shape.shape = bullet::buildShape(*shape.collider, shape.builtScale);
    // The collider's pose as seen from the body: without rotation, a body at x = 10 and a collider
    // centre at x = 12 give a local x of 2.
    shape.localToBody = toBody * bullet::colliderWorldPose(*shape.collider);
  };

  btCollisionShape* bodyShape = nullptr;
  // One solid on the body's own object, centred on its origin, has the same pose as the body and
  // can serve as its shape directly. An offset centre, a child object, several solids or none at
  // all go through a compound.
  const bool single = record.solids.size() == 1 && record.solids[0]->object == record.object &&
                      record.solids[0]->collider->center() == Vec3(0.0f);
  for (ShapeRecord* solid : record.solids) buildPart(*solid);
  if (single) {
    bodyShape = record.solids[0]->shape.get();
    record.solids[0]->childIndex = -1;
  } else {
    record.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(record.solids.size()));
    for (size_t i = 0; i < record.solids.size(); ++i) {
      record.compound->addChildShape(record.solids[i]->localToBody, record.solids[i]->shape.get());
      // Must match the order of addChildShape, since updateBodyChild addresses the compound's
      // child by this index.
      record.solids[i]->childIndex = static_cast<int>(i);
    }
    bodyShape = record.compound.get();
  }

  // Mass 0 makes Bullet flag the body as static; setCollisionFlags below replaces that flag, and
  // applySettings gives a dynamic body its real mass. There is no motion state, so poses are
  // written to and read from the body directly.
  btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, bodyShape, btVector3(0, 0, 0));
  record.body = std::make_unique<btRigidBody>(info);
  btRigidBody& body = *record.body;
  body.setCollisionFlags(record.kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
  // Without this flag, adding the body or changing the world's gravity would overwrite the gravity
  // applySettings gives it.
  body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  body.setWorldTransform(bodyPose);
  // Equal start and end poses keep a new kinematic body from appearing to have moved.
  body.setInterpolationWorldTransform(bodyPose);
  tagObject(body, bullet::kBodyObject, &record, layer, record.id);
  // Script-driven bodies must never fall asleep: a sleeping body ignores impulses.
  body.setActivationState(DISABLE_DEACTIVATION);
  applySettings(record);
  // Velocities come from the component, where writeBack stored them, so a rebuild does not stop a
  // moving body. A kinematic body gets its velocity from its motion instead.
  if (!record.kinematic) {
    body.setLinearVelocity(toBt(component.velocity()));
    body.setAngularVelocity(toBt(component.angularVelocity()));
  }
  component.pending().velocityChanged = false;
  addObject(body, false);

  // Triggers stay out of the compound because the no-response flag holds for a whole Bullet
  // object. They carry the body's id as owner.
  for (ShapeRecord* trigger : record.triggers) {
    buildPart(*trigger);
    if (!trigger->standalone) trigger->standalone = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *trigger->standalone;
    object.setCollisionShape(trigger->shape.get());
    object.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    tagObject(object, bullet::kShapeObject, trigger, trigger->layer, record.id);
    object.setWorldTransform(bodyPose * trigger->localToBody);
    // Bullet skips a pair in which both objects are inactive, so a sleeping trigger would miss the
    // sleeping static colliders.
    object.setActivationState(DISABLE_DEACTIVATION);
    addObject(object, false);
    trigger->placed = true;
  }
}

// Also called by buildBody before the body enters the world. A kinematic body keeps mass 0.
void BulletPhysicsWorld::Impl::applySettings(BodyRecord& record) {
  Rigidbody& component = *record.component;
  btRigidBody& body = *record.body;
  if (!record.kinematic) {
    const float mass = component.mass();
    btVector3 inertia(0, 0, 0);
    // An empty compound has no extent from which to work out an inertia. With mass 2 the ball
    // gives 0.2 per axis.
    if (record.solids.empty()) {
      // A body of triggers only: inertia of a solid ball of radius 0.5.
      inertia.setValue(0.1f * mass, 0.1f * mass, 0.1f * mass);
    } else {
      body.getCollisionShape()->calculateLocalInertia(mass, inertia);
    }
    body.setMassProps(mass, inertia);
    // setMassProps sets only the local inertia; this turns it into world space with the body's
    // present rotation.
    body.updateInertiaTensor();
  }
  // A factor of 0 on an axis keeps forces and impulses from moving the body along it, or turning
  // it about it.
  body.setLinearFactor(toBt(component.linearFreedom()));
  body.setAngularFactor(toBt(component.angularFreedom()));
  body.setDamping(component.drag(), component.angularDrag());
  // After setMassProps: Bullet stores gravity as a force.
  const bool falls = component.useGravity() && !record.kinematic;
  // With mass 2, an acceleration of -10 is stored as a force of -20, so a new mass needs this call
  // again.
  body.setGravity(falls ? toBt(owner.gravity()) : btVector3(0, 0, 0));
  component.pending().settingsChanged = false;
}

void BulletPhysicsWorld::Impl::moveBody(BodyRecord& record) {
  record.moved = false;
  btRigidBody& body = *record.body;
  const btTransform pose = bullet::objectWorldPose(*record.object);
  body.setWorldTransform(pose);
  // A kinematic body keeps its previous pose as the start of this step's motion, from which Bullet derives
  // the velocity it pushes with; a dynamic one is teleported and keeps its velocity.
  if (!record.kinematic) body.setInterpolationWorldTransform(pose);
  // Keeps ray casts before the next step correct. The body's triggers follow in applyBodyState.
  world.updateSingleAabb(&body);
}

// Handles a collider on an object below the body. A new scale or layer calls for a rebuild; a new
// relative pose is patched into the existing compound.
void BulletPhysicsWorld::Impl::updateBodyChild(BodyRecord& record, ShapeRecord& shape) {
  if (shape.object->transform().lossyScale() != shape.builtScale || shape.object->layer() != shape.layer) {
    record.rebuild = true;
    return;
  }
  const btTransform local = bullet::objectWorldPose(*record.object).inverse() * bullet::colliderWorldPose(*shape.collider);
  // Equal when the child did not move against its body. A rounding difference merely costs an
  // update.
  if (local == shape.localToBody) return;
  shape.localToBody = local;
  // A trigger has no compound child: applyBodyState places it from localToBody.
  if (!shape.trigger && record.compound && shape.childIndex >= 0) {
    record.compound->updateChildTransform(shape.childIndex, local);
  }
}

// Walks the subtree with an explicit stack, reused between calls. Children are pushed before the
// node lookup, so an object without records still passes the walk on to those below it.
void BulletPhysicsWorld::Impl::visitMoved(GameObject& root) {
  walk.clear();
  walk.push_back(&root);
  while (!walk.empty()) {
    GameObject& object = *walk.back();
    walk.pop_back();
    for (const Transform* child : object.transform().children()) walk.push_back(&child->gameObject());
    auto found = nodes.find(&object);
    if (found == nodes.end()) continue;
    Node& node = found->second;
    if (BodyRecord* body = node.body) {
      // Only marked here: a body reached several times in one sync is still moved once.
      body->moved = true;
      if (body->body && body->body->getUserIndex2() != object.layer()) body->rebuild = true;
    }
    for (ShapeRecord* shape : node.shapes) {
      resolveOwner(*shape);  // the object may have been moved under another body, or out of one
      if (!shape->body) {
        moveStatic(*shape);
      } else if (!shape->body->rebuild) {
        // A collider on the body's own object moves with it, so only its scale can make the shape
        // out of date. While a rebuild is pending neither branch runs, as the compound and child
        // indices may no longer match the lists.
        if (shape->object == shape->body->object) {
          if (shape->object->transform().lossyScale() != shape->builtScale) shape->body->rebuild = true;
        } else {
          updateBodyChild(*shape->body, *shape);
        }
      }
    }
  }
}

void BulletPhysicsWorld::Impl::takeMovedTransforms() {
  engine->takeChangedTransforms(moved);
  for (Transform* transform : moved) {
    GameObject& object = transform->gameObject();
    // takeStructure has already retired the records of destroyed objects.
    if (!object.destroyed()) visitMoved(object);
  }
}

// The order matters: retired records leave first, so the owner searches that follow see only what
// remains. Entries in the queues whose collider is null were retired after being queued and are
// skipped.
void BulletPhysicsWorld::Impl::takeStructure() {
  // Destroyed objects leave at once, though their components hear of it only at the end of the frame.
  for (GameObject* object : engine->destroyedThisFrame()) {
    auto found = nodes.find(object);
    if (found == nodes.end()) continue;
    if (BodyRecord* body = found->second.body) owner.bodyDisabled(*body->component);
    // Looked up again because disabling the body may have erased the node.
    found = nodes.find(object);
    if (found == nodes.end()) continue;
    // A copy, since retire removes entries from the node's list and may erase the node itself.
    const std::vector<ShapeRecord*> gone = found->second.shapes;
    for (ShapeRecord* shape : gone) retire(*shape);
  }
  for (auto& body : retiredBodies) unplaceBody(*body);
  for (auto& shape : retiredShapes) detach(*shape);
  for (ShapeRecord* shape : ownerChecks) {
    if (shape->collider) resolveOwner(*shape);
  }
  ownerChecks.clear();
  for (ShapeRecord* shape : addedShapes) {
    if (shape->collider) resolveOwner(*shape);
  }
  addedShapes.clear();
  for (ShapeRecord* shape : changedShapes) {
    shape->queued = false;
    if (!shape->collider) continue;
    // Already built from this revision, for instance by placeStatic in the loop above.
    if (shape->collider->revision() == shape->revision && shape->collider->isTrigger() == shape->trigger) continue;
    // Detach comes before the new trigger flag is stored: it needs the old one to find the list
    // that holds the shape.
    detach(*shape);
    shape->trigger = shape->collider->isTrigger();
    resolveOwner(*shape);
  }
  changedShapes.clear();
}

// Parents come before their children, and ids settle ties: (depth 1, id 2), (depth 0, id 5),
// (depth 0, id 3) become ids 3, 5, 2.
void BulletPhysicsWorld::Impl::sortBodies() {
  std::sort(bodyOrder.begin(), bodyOrder.end(), [](const BodyRecord* a, const BodyRecord* b) {
    return a->depth != b->depth ? a->depth < b->depth : a->id < b->id;
  });
  orderDirty = false;
}

void BulletPhysicsWorld::Impl::refilterAll() {
  // Bullet filters pairs when they are made: put every object in again so the new layer pairs apply.
  btCollisionObjectArray& objects = world.getCollisionObjectArray();
  // A copy, because removal reorders Bullet's own array. Taking the address of the first element
  // needs a non-empty array, which sync checks.
  std::vector<btCollisionObject*> all(&objects[0], &objects[0] + objects.size());
  for (btCollisionObject* object : all) world.removeCollisionObject(object);
  // Owner id 0 marks the static objects, which go back to sleep as placeStatic left them.
  for (btCollisionObject* object : all) addObject(*object, object->getUserIndex3() == 0);
}

void BulletPhysicsWorld::Impl::sync() {
  if (!engine) return;
  bool refilter = false;
  if (settingsDirty) {
    settingsDirty = false;
    world.setGravity(toBt(owner.gravity()));
    // Gravity is held per body, so each body has to take its settings again, in buildBody or
    // applyBodyState.
    for (BodyRecord* body : bodyOrder) body->component->pending().settingsChanged = true;
    refilter = true;
  }
  takeStructure();
  takeMovedTransforms();
  for (BodyRecord* body : bodyOrder) {
    if (body->component->isKinematic() != body->kinematic) body->rebuild = true;
    // A rebuild takes precedence over a move, as buildBody reads the current pose and clears both
    // flags.
    if (body->rebuild) {
      const int depth = body->depth;
      buildBody(*body);
      orderDirty |= depth != body->depth;
    } else if (body->moved) {
      moveBody(*body);
    }
  }
  // Sorting waits until the loop over bodyOrder has finished.
  if (orderDirty) sortBodies();
  if (refilter && world.getNumCollisionObjects() > 0) refilterAll();
  // Retired records are freed only now, after the rebuilds have replaced bodies that could still
  // point to their shapes.
  retiredBodies.clear();
  retiredShapes.clear();
}

// Hands over what the components have collected since the last call. Pending velocity and force
// are cleared for kinematic bodies too, so nothing builds up to act once they turn dynamic.
void BulletPhysicsWorld::Impl::applyBodyState() {
  for (BodyRecord* record : bodyOrder) {
    Rigidbody& component = *record->component;
    btRigidBody& body = *record->body;
    Rigidbody::Pending& pending = component.pending();
    if (pending.settingsChanged) applySettings(*record);
    if (!record->kinematic) {
      if (pending.velocityChanged) {
        body.setLinearVelocity(toBt(component.velocity()));
        body.setAngularVelocity(toBt(component.angularVelocity()));
      }
      if (pending.force != Vec3(0.0f)) body.applyCentralForce(toBt(pending.force));
    }
    pending.velocityChanged = false;
    pending.force = Vec3(0.0f);
    for (ShapeRecord* trigger : record->triggers) {
      // Triggers are separate objects and do not follow the body by themselves.
      trigger->standalone->setWorldTransform(body.getWorldTransform() * trigger->localToBody);
    }
  }
}

void BulletPhysicsWorld::Impl::writeBack() {
  for (BodyRecord* record : bodyOrder) {
    Rigidbody& component = *record->component;
    const btRigidBody& body = *record->body;
    if (!record->kinematic) {
      Transform& transform = record->object->transform();
      const btTransform& pose = body.getWorldTransform();
      // The body's frame is the object's own pose, with collider offsets kept in the compound, so
      // the origin needs no correction. Parents are written first; a child then gets its own world
      // pose on top of the parent's move.
      transform.setPosition(toVec(pose.getOrigin()));
      // A body that may not turn keeps its rotation exactly as the transform has it.
      if (component.angularFreedom() != Vec3(0.0f)) transform.setRotation(toQuat(pose.getRotation()));
    }
    component.storeSimulatedVelocity(toVec(body.getLinearVelocity()), toVec(body.getAngularVelocity()));
  }
  // Those writes are not moves by the game: forget them, or the next step would teleport the bodies.
  engine->takeChangedTransforms(moved);
}

}  // namespace engine
