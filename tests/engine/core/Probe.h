/*
 * Gives the engine tests a component that appends one journal line per lifecycle hook or message,
 * so call order across several objects can be checked by comparing one vector.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

// A behaviour that writes every hook it receives into a shared journal, as "name:Hook".
class Probe : public engine::Behaviour {
 public:
  explicit Probe(std::vector<std::string>* journal, std::string label = {})
      : journal_(journal), label_(std::move(label)) {
    On("Ping", &Probe::Ping);
    On("Amount", &Probe::Amount);
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnGUI() override { Note("OnGUI"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Ping() { Note("Ping"); }
  void Amount(int v) { Note("Amount " + std::to_string(v)); }

  // An empty label falls back to the object's name, so a probe on "a" writes "a:Update".
  void Note(const std::string& hook) {
    journal_->push_back((label_.empty() ? gameObject().name : label_) + ":" + hook);
  }

 private:
  // Not owned: the vector must outlive the probe, which still writes to it in OnDestroy.
  std::vector<std::string>* journal_;
  std::string label_;
};
