#pragma once

#include <array>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/BaseManager.h"

// The base of every NationalPark room: the four clouds that drift across every room and keep
// their places from room to room, the birds, the travel map and the body in the briefcase.
class NationalParkBaseManager : public BaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::GameObject> cloud1, cloud2, cloud3, cloud4;
    std::vector<Engine::Ref<Engine::GameObject>> explosionSrpites;  // a geyser's eruption frames

    // Seconds per world unit of each cloud, in the order of the fields.
    static constexpr std::array<float, 4> kCloudSpeeds = {6.0f, 11.0f, 20.0f, 15.0f};
    static constexpr float kCloudEnd = 20.0f;     // drawn once beyond it, then back at the start
    static constexpr float kCloudStart = -20.0f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // The room's start-up: the base's steps, the grid, the restore; a room that adds steps calls
    // this first.
    virtual void StartUp();
    // The entrance keeps its clouds still.
    virtual bool MovesClouds() const { return true; }

    void RestoreCloud(int index);
    void UpdateCloud(int index, float dt);
    // The positions in memory go into the save store (when they changed since the last write).
    void WriteClouds();
    float CloudX(int index) const { return cloudX_[index]; }

    // Opens the travel map unless it is already open.
    void ShowMap();

    // Any form of the body in the briefcase.
    static bool CarryingBody();
    // Into the briefcase with its toast, without the flying copy.
    static bool AddShown(const std::string& item, bool sound);

private:
    Engine::GameObject* Cloud(int index) const;

    std::array<float, 4> cloudX_{};
    std::array<std::string, 4> cloudNames_;  // kept: the clouds may go before the room does
    bool cloudsPlaced_ = false;
    bool cloudsDirty_ = false;
};
