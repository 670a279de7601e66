/*
 * Turns screen points into world points and objects, changes scenes, recycles objects through a
 * queue and types out text. ObjectRecovery puts an object to sleep in the queue, and ObjectReUse
 * wakes the oldest one or copies the source when the queue is empty.
 */
#include "shell/widgets/tool_script.h"

#include "core/text.h"

namespace ToolScript {
namespace {

constexpr std::array kNumberedScenes{"ModeSelect", "AssetBundleLoading",  "Loading",
                                     "StartScene", "ChapterConversation", "Index"};
constexpr int kProgressSteps = 100;

}  // namespace

Vec3 GetWorldPos(Vec2 screen_point, Ref<Camera> camera) {
    const Vec2 flat_size = Vec2(Engine::Screen::Aspect(), 1) * Engine::Screen::kWorldHeight;
    return (camera ? camera->GetView() : Engine::OrthographicView(flat_size)).ScreenToWorld(screen_point);
}

Vec3 GetWorldPos(Vec3 screen_point, Ref<Camera> camera) {
    const Engine::Ray ray = camera->GetView().ScreenToRay(screen_point);
    // The plane z = 0 lies at -Origin.z / Direction.z along the ray: from z = -10 with a direction
    // of z = 1 that is 10, and a screen_point.z of 2 makes it 12. There is no flat fallback here,
    // so a camera is required.
    return ray.At(screen_point.z - ray.Origin.z / ray.Direction.z);
}

Ref<Object> PickObject(Vec2 screen_point) {
    for (const Engine::RaycastHit& hit : Engine::Pointer::RaycastAll(screen_point)) {
        if (hit.Target->Get<BoxCollider>()) return hit.Target;
    }
    return nullptr;
}

void OnCloseScene(const std::string& scene) {
    Engine::BuiltInResources().UnloadUnused();
    Scenes::Load(scene, Engine::LoadMode::Single);
}

// Number 3 is "StartScene"; a number outside 0 to 5 throws before anything is unloaded.
void OnCloseScene(int scene_number) { OnCloseScene(kNumberedScenes.at(scene_number)); }

Routine OnCloseSceneAsync(std::string scene) {
    const Engine::SceneLoad load = Scenes::Load(scene, Engine::LoadMode::Single);
    load.Hold(true);
    co_await Until([&] { return load.Progress() >= 0.9f; });
    for (int step = 0; step < kProgressSteps; ++step) co_await NextFrame();
    load.Hold(false);
}

Routine ToWaitSleep(Ref<Object> object) {
    co_await EndOfFrame();
    if (object) ToSleep(object);
}

Ref<Object> CreatObject(Vec3 position, Ref<Object> source) {
    const Ref<Object> copy = Object::CopyAt(source, position);
    copy->SetAngles(Vec3(0));
    return copy;
}

Ref<Object> ObjectReUse(ObjectQueue& queue, Ref<Object> source) {
    if (queue.empty()) return CreatObject(source);
    const Ref<Object> object = queue.front();
    queue.pop();
    ToWakeUp(object);
    return object;
}

Ref<Object> ObjectReUse(Vec3 position, ObjectQueue& queue, Ref<Object> source) {
    if (queue.empty()) return CreatObject(position, source);
    // Moved while still asleep, so that it does not appear at its old place first.
    queue.front()->SetPosition(position);
    return ObjectReUse(queue, source);
}

bool ObjectRecovery(ObjectQueue& queue, Ref<Object> object) {
    queue.push(object);
    ToSleep(object);
    return false;
}

Routine WordToChar(Ref<Text> label, std::string text, float step_seconds) {
    // Cut by character, not by byte, since a prefix ending inside a multi-byte character would be
    // invalid UTF-8.
    const std::u32string characters = Kyth::DecodeUtf8(text);
    label->SetText("");
    for (std::size_t count = 1; count <= characters.size(); ++count) {
        label->SetText(Kyth::EncodeUtf8(std::u32string_view(characters).substr(0, count)));
        co_await Seconds(step_seconds);
    }
}

}  // namespace ToolScript
