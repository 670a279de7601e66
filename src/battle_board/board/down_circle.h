#pragma once

#include "engine/prelude.h"

// The ring that fills under a finger held on a piece. There is one, and it outlives scenes.
class DownCircleManager : public Component {
public:
    static DownCircleManager& Instance();

    Ref<Graphic> DownCircleMesh;
    Ref<Object> obj;

    void Show() { obj->SetActive(true); }
    void Hide() { obj->SetActive(false); }
    // Fills it from that share, and hides it when it is full.
    void SetDownCircle(Vec3 pos, float startValue, float seconds);

protected:
    void OnWake() override;

private:
    static inline Ref<DownCircleManager> instance_;

    ENGINE_MEMBERS(DownCircleManager, Component, DownCircleMesh, obj)
};

// Such a ring whose fill is set from outside.
class DownCircleCtrl : public Component {
public:
    Ref<Graphic> DownCircleMesh;

    void SetDownCircle(float value) { DownCircleMesh->OwnMaterial()->SetFloat("_Value", value); }

    ENGINE_MEMBERS(DownCircleCtrl, Component, DownCircleMesh, SetDownCircle)
};
