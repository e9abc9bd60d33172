#include "core/AttendantPrefab.h"

#include "core/PlayerController.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace fc {

namespace {

constexpr float kTepeHeight = 2.6f;
constexpr float kCameraNear = 2.0f;
constexpr float kCameraFar = 600.0f;
// The attendant stands in the lower-middle third: the bay ahead of it fills the picture.
constexpr float kAimBelowCentre = 0.19f;
// The camera stands to the attendant's left and looks across to the right: a touch of shift the
// same way keeps what lies ahead on the right (the first zone's title) in the picture.
constexpr float kAimLeftOfCentre = 0.06f;
const Vec3 kHand{0.35f, 1.0f, 0.3f};

void BuildCamera(Scene& scene, Attendant& a, const AttendantSettings& s) {
    a.cameraHolder = scene.CreateObject("CameraHolder", a.root);
    a.cameraRig = scene.CreateObject("CameraRig", a.cameraHolder);
    a.camparent = scene.CreateObject("CamParent", a.cameraRig);
    a.camparent->transform().localPosition =
        Vec3(s.kamerasagsol, s.kamerayuksekligi, s.kamerauzaklik);
    GameObject* camObj = scene.CreateObject("Camera", a.camparent);
    a.camera = camObj->AddComponent<Camera>();
    a.camera->screenSize = s.screenSize;
    a.camera->fieldOfView = s.fieldOfView;
    // The camera stays tens of units from what it shows: a near plane well out keeps the depth
    // buffer's precision for the ground, the pads and the markings lying a hair apart.
    a.camera->nearClipPlane = kCameraNear;
    a.camera->farClipPlane = kCameraFar;
    // The attendant (where the camera aims) sits in the lower middle of the portrait view, so
    // that the pump bay, its car and the coin spot ahead fill the rest.
    a.camera->lensShift = Vec2(kAimLeftOfCentre, kAimBelowCentre);
    // Canopies, pillars and the shop fade while they stand between the camera and the
    // attendant.
    a.camera->keepInSight = a.root;
}

void BuildBody(Scene& scene, Attendant& a, const AttendantSettings& s) {
    a.body = a.root->AddComponent<Rigidbody>();
    a.body->isKinematic = false;
    a.body->freezeRotation = true;
    a.body->useGravity = false;
    GameObject* col = scene.CreateObject("PlayerCollider", a.root);
    col->tag = "Player";
    a.collider = col->AddComponent<CapsuleCollider>();
    a.collider->radius = s.capsuleRadius;
    a.collider->height = s.capsuleHeight;
    a.collider->center = Vec3(0.0f, s.capsuleHeight * 0.5f, 0.0f);
}

}  // namespace

Attendant MakeAttendant(Scene& scene, Joystick* joystick, const AttendantSettings& s) {
    Attendant a;
    // Built inactive so that nothing wakes up before every part is in place.
    a.root = scene.CreateObject("Attendant", nullptr, false);
    a.root->transform().localPosition = s.position;
    a.model = scene.CreateObject("Body", a.root);  // child 0
    a.animator = a.model->AddComponent<Animator>();
    a.animator->defaultState = "Idle";
    BuildCamera(scene, a, s);  // child 1
    BuildBody(scene, a, s);    // child 2
    a.look = scene.CreateObject("Look", a.root);
    a.look->transform().localPosition = Vec3(0.0f, s.kameraninbaktigiyukseklik, 0.0f);
    a.tepe = scene.CreateObject("Tepe", a.root);
    a.tepe->transform().localPosition = Vec3(0.0f, kTepeHeight, 0.0f);
    // The nozzle-in-hand visual is the holder's parent: shown only while a nozzle is carried,
    // and a pump hands out its nozzle only while it is hidden.
    GameObject* inHand = scene.CreateObject("NozzleInHand", a.model, false);
    inHand->transform().localPosition = kHand;
    a.pompa = scene.CreateObject("Pompa", inHand);

    a.controller = a.root->AddComponent<PlayerController>();
    PlayerController& pc = *a.controller;
    pc.Wire(joystick, a.body, a.model, s.speed);
    pc.cam = a.camera;
    pc.look = a.look;
    pc.tepe = a.tepe;
    pc.animator = a.animator;
    pc.camparent = a.camparent;
    pc.pompa = a.pompa;
    pc.kamerasagsol = s.kamerasagsol;
    pc.kamerayuksekligi = s.kamerayuksekligi;
    pc.kamerauzaklik = s.kamerauzaklik;
    pc.kameraninbaktigiyukseklik = s.kameraninbaktigiyukseklik;
    // Start already facing the look target rather than swinging round to it.
    a.camera->transform().LookAt(a.look->transform().position());
    a.root->SetActive(true);
    return a;
}

}  // namespace fc
