/*
 * Builds and changes the tree of objects: creating, copying, moving, switching on and off, and
 * searching. A parent owns its children, while parent_ is a plain pointer back, so LeaveParent and
 * Adopt change both sides together. A change of parent or switch ends in RefreshActivity, which
 * carries the new state down the tree and then lets LifeCycle call the components. New objects and
 * copies start out inactive and are refreshed only once they are in place, so OnWake already finds
 * them under their parent.
 */
#include "engine/scene/object.h"

#include "core/text.h"
#include "engine/scene/object_copier.h"
#include "engine/world_systems.h"

namespace Engine {
namespace {

Object& ParentOrActiveScene(const Ref<Object>& parent) {
    // A handle whose object has ended does not count as no parent: it is dereferenced here instead
    // of quietly falling back to the active scene.
    return parent || parent.HasExpired() ? *parent : Systems().Scenes.RootForNewObjects();
}

}  // namespace

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    Object& home = ParentOrActiveScene(parent);
    std::unique_ptr<Object> object(new Object(std::move(name)));
    const Ref<Object> created = object.get();
    home.Adopt(std::move(object));
    created->RefreshActivity();
    return created;
}

Ref<Object> Object::Copy(Ref<Object> source, Ref<Object> parent) {
    const Ref<Object> copy = ObjectCopier::CopyAsleep(*source, ParentOrActiveScene(parent));
    copy->RefreshActivity();
    return copy;
}

Ref<Object> Object::CopyAt(Ref<Object> source, Vec3 world_position, Ref<Object> parent) {
    const Ref<Object> copy = ObjectCopier::CopyAsleep(*source, ParentOrActiveScene(parent));
    // Set before the copy wakes, so that OnWake sees the final position.
    copy->SetPosition(world_position);
    copy->RefreshActivity();
    return copy;
}

void Object::Destroy(float after_seconds) { Systems().Life.DestroyLater(this, after_seconds); }

void Object::DestroyChildren() {
    for (const Ref<Object>& child : Children()) {
        // Switched off while still in its old place. OnDisable may destroy the child, so the
        // handle is tested again before it is used.
        if (child) child->SetActive(false);
        if (!child) continue;
        child->SetParent(nullptr);
        child->Destroy();
    }
}

void Object::MakePersistent() { SetParent(Systems().Scenes.PersistentRoot(), Keep::World); }

void Object::SetActive(bool active) {
    if (std::exchange(active_, active) == active) return;
    MarkLayoutDirty();
    RefreshActivity();
}

// All flags change before the first callback runs, so that no callback sees a half-activated tree.
void Object::RefreshActivity() {
    std::vector<Ref<Component>> affected;
    auto visit = [&](auto& self, Object& object) -> void {
        const bool active =
            object.active_ && !object.ending_ && (!object.parent_ || object.parent_->active_in_hierarchy_);
        // What lies below depends on this flag and on switches that have not changed, so an
        // unchanged flag ends the walk. Switching on a child of an inactive parent therefore runs
        // no callbacks.
        if (std::exchange(object.active_in_hierarchy_, active) == active) return;
        object.layout_dirty_ = true;
        for (const auto& component : object.components_) affected.emplace_back(component.get());
        for (const auto& child : object.children_) self(self, *child);
    };
    visit(visit, *this);
    for (const Ref<Component>& component : affected) {
        // An earlier callback may have destroyed this one, which empties its Ref.
        if (component) Systems().Life.Refresh(*component);
    }
}

Layer Object::GetLayer() const {
    if (Drawing.OwnLayer) return *Drawing.OwnLayer;
    return parent_ ? parent_->GetLayer() : Layer::Default;
}

// The hidden root of a scene is not shown to callers: an object directly below it has no parent
// here.
Ref<Object> Object::Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }

void Object::SetParent(Ref<Object> parent, Keep keep) {
    if (ending_) return;
    Object& home = parent || parent.HasExpired() ? *parent : SceneRoot();
    if (&home == parent_) return;
    if (home.IsWithin(*this)) throw std::logic_error("\"" + Path() + "\" cannot become its own descendant");

    // Read before the move, because all three depend on the old parent.
    const Mat4 world = WorldMatrix();
    const Quat rotation = Rotation();
    const Vec2 size = Size();
    home.Adopt(LeaveParent());
    if (keep == Keep::World) {
        SetSize(size);
        SetPosition(world[3]);
        SetRotation(rotation);
        Vec3 scale = LocalScale();
        // Needs the new rotation in place, since it measures the world length of each axis. A
        // child of scale 2 that moves from an unscaled parent to one of scale 4 measures 8, so its
        // scale becomes 2 * 2 / 8 = 0.5. An axis of no length keeps its local scale, as no factor
        // could restore it.
        for (int axis = 0; axis < 3; ++axis) {
            const float now = glm::length(WorldMatrix()[axis]);
            if (now > 0) scale[axis] *= glm::length(world[axis]) / now;
        }
        SetLocalScale(scale);
    }
    RefreshActivity();
}

void Object::Adopt(std::unique_ptr<Object> child) {
    // Comes first, so that the layout marks made by OnResized climb to the new ancestors.
    child->parent_ = this;
    child->InvalidateMatrix();
    child->OnResized();
    children_.push_back(std::move(child));
}

// Needs a parent. The result is the object's only owner, so dropping it destroys the object.
std::unique_ptr<Object> Object::LeaveParent() {
    auto& siblings = parent_->children_;
    const auto entry = siblings.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*entry);
    siblings.erase(entry);
    std::exchange(parent_, nullptr)->MarkLayoutDirty();
    return self;
}

// A snapshot of handles, so a caller may change the tree while going through it.
std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> children;
    for (const auto& child : children_) children.emplace_back(child.get());
    return children;
}

int Object::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!parent_) return;
    Object& parent = *parent_;
    std::unique_ptr<Object> self = LeaveParent();
    parent_ = &parent;
    // The index counts without the object itself. Moving A to 2 in A, B, C leaves B, C, and
    // inserting at 2 gives B, C, A. Adopt is not needed, since the parent's rectangle and
    // transform are the same as before.
    parent.children_.insert(parent.children_.begin() + std::clamp(index, 0, parent.ChildCount()), std::move(self));
}

Ref<Object> Object::Find(std::string_view path) {
    Object* object = this;
    for (const std::string& name : Kyth::Split(path, '/')) {
        if (name == "..") {
            // Uses parent_ and not Parent(), so a path can climb to the hidden root and down into
            // another root of the scene. One step further gives null.
            object = object->parent_;
        } else if (name != ".") {
            // Only the first of several children with the same name is followed. If the first
            // "Panel" has no "Title", then "Panel/Title" is not found, even if a second "Panel"
            // has one.
            const auto child =
                std::ranges::find_if(object->children_, [&](auto& entry) { return entry->Name == name; });
            object = child == object->children_.end() ? nullptr : child->get();
        }
        if (!object) return nullptr;
    }
    return object;
}

// Goes depth first, so a match deep below the first child wins over the second child itself.
Ref<Object> Object::FindDescendant(std::string_view name) {
    for (const auto& child : children_) {
        if (child->Name == name) return child.get();
        if (const Ref<Object> found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::string Object::Path() const { return parent_ && parent_->parent_ ? parent_->Path() + "/" + Name : Name; }

Object& Object::SceneRoot() { return parent_ ? parent_->SceneRoot() : *this; }

const std::string& Object::SceneName() const { return parent_ ? parent_->SceneName() : Name; }

void Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components_.emplace_back(std::move(component));
    // Refresh reads the owner's activity, so the owner must be set before it is called.
    attached.owner_ = this;
    MarkLayoutDirty();
    Systems().Life.Refresh(attached);
}

}  // namespace Engine
