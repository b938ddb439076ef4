/*
 * Runs the clock check as a routine that makes one NtpRequest per attempt and judges the first
 * answer against the device clock. BeginTimeValidation first stops whatever was running, so one
 * validation at most is active. Finish records the outcome of a request and calls the queued
 * callers, while TimeValidation either answers from the stored result or adds to that queue.
 * state_ decides between the two: callers queue only while it is Requesting.
 */
#include "services/time/TimeValidator.h"

#include <chrono>
#include <cmath>

#include "core/save/GameData.h"
#include "core/types/Settings.h"
#include "platform/io/Log.h"
#include "platform/scene/Time.h"
#include "platform/services/Reachability.h"
#include "platform/services/SntpStandIn.h"
#include "services/time/NtpRequest.h"

namespace qv {

namespace {
std::int64_t SystemUnixMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}
}  // namespace

TimeValidator::~TimeValidator() = default;

void TimeValidator::Awake() {
  if (CheckInstance()) return;
  deviceOffsetSeconds_ = Settings::DeviceClockOffsetSecondsSetting();
  standInOffsetSeconds_ = Settings::LocalTimeServerOffsetSecondsSetting();
  for (const auto& text : Settings::NtpServersSetting()) {
    std::string why;
    if (auto server = platform::SntpServer::Parse(text, &why)) {
      config_.servers.push_back(*server);
    } else {
      platform::Log::Warning("The time server \"{}\" of {} is not usable ({}); the local time stand-in is used", text,
                             Settings::ConfigFileName, why);
      config_.servers.clear();
      break;
    }
  }
  BeginTimeValidation();
}

void TimeValidator::Configure(Config config) {
  config_ = std::move(config);
  BeginTimeValidation();
}

void TimeValidator::SetFixedAnswerDelay(std::optional<int> delay) {
  config_.fixedAnswerDelay = delay;
  // The running request took its delay when it was constructed, so only a restart applies the new
  // one. A finished validation keeps its result.
  if (state_ == TimeValidateState::Requesting && validation_.IsRunning()) BeginTimeValidation();
}

std::optional<platform::SntpServer> TimeValidator::StandInAddress() const {
  if (!standIn_) return std::nullopt;
  return standIn_->Address();
}

std::int64_t TimeValidator::DeviceNow() const {
  return config_.deviceNow ? config_.deviceNow() : PackedDateTime::Now();
}

std::vector<platform::SntpServer> TimeValidator::Servers() {
  if (!config_.servers.empty()) return config_.servers;
  if (!standIn_) {
    try {
      standIn_ = std::make_unique<platform::SntpStandIn>();
    } catch (const std::exception& e) {
      platform::Log::Error("The local time stand-in could not start: {}", e.what());
      return {};
    }
  }
  return {standIn_->Address(), standIn_->Address()};
}

void TimeValidator::Update() {
  // The stand-in tells the game's calendar without the device's own offset, shifted by its setting: in a run on a
  // virtual clock it keeps pace with the game, not with the machine.
  if (!standIn_) return;
  // Ticks since the Unix epoch divided by 10000 are milliseconds.
  const std::int64_t calendarMillis = (PackedDateTime::UtcTicks(DeviceNow()) - PackedDateTime::kUnixEpochTicks) / 10000;
  standIn_->SetShiftMilliseconds(calendarMillis - SystemUnixMilliseconds() +
                                 (standInOffsetSeconds_ - deviceOffsetSeconds_) * 1000);
}

void TimeValidator::StopValidation() {
  validation_.Stop();
  validation_ = {};
  // The request's own polling goes too: nothing asked before now may answer into a later validation.
  polling_.Stop();
  polling_ = {};
  // Closed explicitly because the polling routine may still share the request, so dropping this
  // reference alone need not end the exchange.
  if (request_) request_->CloseRequest();
  request_.reset();
}

void TimeValidator::BeginTimeValidation() {
  StopValidation();
  state_ = TimeValidateState::Requesting;
  if (!platform::Reachability::IsReachable()) {
    result_ = TimeValidationResult::OffLine;
    state_ = TimeValidateState::Failed;
    return;
  }
  Update();
  const auto servers = Servers();
  NtpRequest::Ticks ticks = config_.ticks ? config_.ticks : [] {
    return static_cast<std::int64_t>(platform::Time::realtimeSinceStartupAsDouble() * 1000);
  };
  // The attempt counter and the success flag live on the heap because the routine and the answer
  // callback must see the same values, and they belong to this validation alone.
  auto attempt = std::make_shared<std::size_t>(0);
  auto succeeded = std::make_shared<bool>(false);
  validation_ = StartRoutine(platform::Routine::FromFunction([this, servers, ticks, attempt, succeeded] {
    if (*succeeded) return platform::Yield::Done();
    // The routine comes back here after each failed attempt. Counts 0, 1 and 2 pick 3000, 15000
    // and 75000 ms; at 3 it gives up. With two silent servers that takes about 186 seconds in all.
    if (*attempt == kAttemptTimeouts.size()) {
      platform::Log::Warning("No time server answered in {} attempts; the device clock is taken as it is",
                             kAttemptTimeouts.size());
      Finish(TimeValidationResult::TimeOut);
      return platform::Yield::Done();
    }
    request_ = std::make_shared<NtpRequest>(servers, ticks, config_.fixedAnswerDelay);
    polling_ = request_->GetNetworkTime(
        *this,
        [this, succeeded](std::int64_t network) {
          *succeeded = true;
          Finish(Evaluate(network, DeviceNow(), boundaryMinutes));
        },
        [] {}, kAttemptTimeouts[(*attempt)++]);
    // Covers an answer delivered while GetNetworkTime was still starting the routine.
    if (*succeeded) return platform::Yield::Done();
    if (!polling_) {  // no server to ask
      Finish(TimeValidationResult::TimeOut);
      return platform::Yield::Done();
    }
    return platform::Yield::Until(polling_);
  }));
}

void TimeValidator::HoldAnswer() {
  StopValidation();
  state_ = TimeValidateState::Requesting;
}

void TimeValidator::Answer(TimeValidationResult result) {
  // Stopping first keeps a running request from replacing the given result later.
  StopValidation();
  Finish(result);
}

TimeValidationResult TimeValidator::Evaluate(std::int64_t network, std::int64_t device, float boundaryMinutes) {
  // The difference is in minutes, at 10000000 ticks per second. With a boundary of 5, a device at
  // 12:05 against network time 12:00 is still Success; at 12:06 the network is behind the device,
  // which gives HardwareTimeShiftLater, and at 11:54 HardwareTimeShiftFaster.
  const double difference = std::abs(static_cast<double>(PackedDateTime::UtcTicks(device)) -
                                     static_cast<double>(PackedDateTime::UtcTicks(network))) /
                            (60.0 * 10000000.0);
  if (difference <= boundaryMinutes) return TimeValidationResult::Success;
  return PackedDateTime::UtcTicks(network) < PackedDateTime::UtcTicks(device)
             ? TimeValidationResult::HardwareTimeShiftLater
             : TimeValidationResult::HardwareTimeShiftFaster;
}

void TimeValidator::OnApplicationPause(bool paused) {
  if (paused) {
    // The running request goes too, so that an answer from before the pause is never judged by the later clock.
    StopValidation();
    // Callers that come during the pause are queued for the new check instead of getting the old
    // result.
    state_ = TimeValidateState::Requesting;
  } else {
    BeginTimeValidation();
  }
}

void TimeValidator::OnDestroy() {
  // The routines capture this, so they are stopped before the base class tears down.
  StopValidation();
  SceneSingleton<TimeValidator>::OnDestroy();
}

void TimeValidator::Finish(TimeValidationResult result) {
  request_.reset();
  result_ = result;
  state_ = result == TimeValidationResult::Success ? TimeValidateState::Succeeded : TimeValidateState::Failed;
  // State and result are already set and the list is moved out before any callback runs, so a
  // callback may call TimeValidation again: it is answered at once and does not change the list
  // being walked.
  auto waiting = std::move(callbackList_);
  callbackList_.clear();
  for (auto& entry : waiting)
    if (entry.callback) entry.callback(result);
}

std::shared_ptr<TimeValidateCoroutine> TimeValidator::TimeValidation(
    std::function<void(TimeValidationResult)> callback) {
  // With a known outcome the callback runs inside this call, before it returns, and the null
  // handle is one StopCoroutine accepts.
  if (state_ != TimeValidateState::Requesting) {
    if (callback) callback(result_);
    return nullptr;
  }
  const int id = nextId_++;
  callbackList_.push_back({id, std::move(callback)});
  // The handle may outlive the validator; alive_ expires with it, and Remove then does nothing.
  // The id finds the entry even after others have been erased.
  return std::make_shared<TimeValidateCoroutine>([this, id, weak = std::weak_ptr<int>(alive_)] {
    if (weak.expired()) return;
    std::erase_if(callbackList_, [id](const Waiting& w) { return w.id == id; });
  });
}

}  // namespace qv
