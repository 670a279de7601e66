#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace Engine {

// From which side an object and everything below it can be seen. The front looks toward negative z.
BOOST_DEFINE_ENUM_CLASS(Facing, Both, Front, Back)

// What stays as it is when an object gets another parent.
enum class Keep { Local, World };

// How an object takes part in drawing; all of it passes on to its descendants.
struct DrawSettings {
    std::optional<Layer> OwnLayer;  // the parent's when absent
    int Order = 0;                  // added to the parent's; a higher order is drawn later
    bool SortByDepth = false;       // within one order, this object's world z sorts it with all its descendants
    Facing Side = Facing::Both;
};

// A node of a scene: a name, a transform, a rectangle, children in order and components.
//
// Every object is an anchored rectangle. With the defaults (no size, anchors and pivot at the centre) that is a plain
// transform whose anchored position is its local position.
class Object final : public TweenOwner {
public:
    // Without a parent the new object is a root of the active scene.
    static Ref<Object> Create(std::string name, Ref<Object> parent = nullptr);
    // Copies a template or a live object with its descendants and local transform, and wakes the copy. Only the
    // members that components list are copied; references among the copied objects point into the copy.
    static Ref<Object> Copy(Ref<Object> source, Ref<Object> parent = nullptr);
    static Ref<Object> CopyAt(Ref<Object> source, Vec3 world_position, Ref<Object> parent = nullptr);

    // At the end of the frame in which the seconds have passed.
    void Destroy(float after_seconds = 0);
    // Detaches the children at once and destroys them at the end of the frame.
    void DestroyChildren();
    // Makes this a root that no scene load or unload removes.
    void MakePersistent();

    std::string Name;
    DrawSettings Drawing;

    bool IsActive() const { return active_; }
    bool IsActiveInHierarchy() const { return active_in_hierarchy_; }
    void SetActive(bool active);
    Layer GetLayer() const;

    // ---- Hierarchy

    Ref<Object> Parent() const;  // empty for a root
    // With no parent it becomes a root of its scene.
    void SetParent(Ref<Object> parent, Keep keep = Keep::Local);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Ref<Object> Child(int index) const { return children_.at(index).get(); }
    std::vector<Ref<Object>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped
    // By a path of names such as "Panel/Title", where ".." is the parent. Finds inactive objects too.
    Ref<Object> Find(std::string_view path);
    Ref<Object> FindDescendant(std::string_view name);
    bool IsWithin(const Object& ancestor) const;  // true for itself too
    std::string Path() const;
    const std::string& SceneName() const;  // empty for persistent objects and templates

    // ---- Components. A search by type finds subclasses.

    // Wakes and enables the component before returning, if the object is active.
    template <class T>
    Ref<T> Add() {
        auto component = std::make_unique<T>();
        const Ref<T> added = component.get();
        Attach(std::move(component));
        return added;
    }
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> present = Get<T>();
        return present ? present : Add<T>();
    }
    // On this object or the nearest ancestor that has one.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !parent_ ? own : parent_->GetInParents<T>();
    }
    // On this object and its descendants, parents first, inactive ones included.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren() {
        std::vector<Ref<T>> all;
        ForEachInTree([&](Object& object) {
            for (const auto& component : object.components_) {
                if (T* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
            }
        });
        return all;
    }
    template <class T>
    Ref<T> GetInChildren() {
        const auto all = GetAllInChildren<T>();
        return all.empty() ? nullptr : all.front();
    }

    // ---- Transform

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Vec3 Position() const { return WorldMatrix()[3]; }
    void SetPosition(Vec3 position);

    Quat LocalRotation() const { return place_.Rotation; }
    void SetLocalRotation(Quat rotation);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 LocalAngles() const { return place_.Angles; }  // as they were set, even beyond 360
    void SetLocalAngles(Vec3 degrees);
    Vec3 Angles() const { return ToAngles(Rotation()); }
    void SetAngles(Vec3 degrees) { SetRotation(FromAngles(degrees)); }
    void Rotate(Vec3 degrees) { SetLocalRotation(place_.Rotation * FromAngles(degrees)); }  // about its own axes
    void RotateAround(Vec3 world_point, Vec3 world_axis, float degrees);

    Vec3 LocalScale() const { return place_.Scale; }
    void SetLocalScale(Vec3 scale);

    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 local_point) const { return WorldMatrix() * Vec4(local_point, 1); }
    // Along an axis that is scaled to nothing, every point is at 0.
    Vec3 ToLocal(Vec3 world_point) const;

    // ---- Rectangle

    // The anchors are fractions of the parent's rectangle. The size is their span plus the size delta, and the anchored
    // position is the pivot's distance from the matching point between them.
    Rect Anchors() const { return place_.Anchors; }
    void SetAnchors(Rect anchors);
    Vec2 Pivot() const { return place_.Pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const { return place_.Offset; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return place_.SizeDelta; }
    void SetSizeDelta(Vec2 size_delta);
    Vec2 Size() const { return place_.SizeDelta + AnchorSpan(); }
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    Rect LocalRect() const;

    // Layouts run before drawing and before a pointer test. This runs those at and below this object now.
    void UpdateLayout();
    void MarkLayoutDirty();

    // ---- For the engine's own walks, which must not change the tree.

    const std::vector<std::unique_ptr<Object>>& ChildList() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& ComponentList() const { return components_; }
    template <class Visit>
    void ForEachInTree(Visit&& visit) {
        visit(*this);
        for (const auto& child : children_) child->ForEachInTree(visit);
    }
    void Attach(std::unique_ptr<Component> component);

private:
    friend class LifeCycle;
    friend class ObjectCopier;
    friend class SceneList;

    struct Placement {
        Vec3 Offset{0};  // x and y from the anchors, z from the parent
        Quat Rotation{1, 0, 0, 0};
        Vec3 Angles{0};
        Vec3 Scale{1};
        Rect Anchors{Vec2(0.5f), Vec2(0.5f)};
        Vec2 Pivot{0.5f};
        Vec2 SizeDelta{0};
    };

    explicit Object(std::string name) : Name(std::move(name)) {}

    Object& SceneRoot();
    void Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> LeaveParent();
    void RefreshActivity();
    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;
    void InvalidateMatrix();
    void OnResized();

    // The roots of a scene are the children of a hidden object, which alone has no parent.
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Placement place_;
    mutable Mat4 world_matrix_{1};
    mutable bool matrix_dirty_ = true;
    bool layout_dirty_ = true;
    bool active_ = true;
    bool active_in_hierarchy_ = false;
    bool ending_ = false;
};

}  // namespace Engine
