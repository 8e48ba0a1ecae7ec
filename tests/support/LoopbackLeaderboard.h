#pragma once
// A leaderboard service on loopback, for tests: a real HTTP peer for the game's client. A test
// executable links the CMake target loopback_leaderboard (cpp-httplib, OpenSSL, threads).
//
//   testsupport::LoopbackLeaderboard server("TESTKEY...", "TESTSECRET...");  // listens at once
//   ASSERT_TRUE(server.ok());  // false only when no loopback port could be bound
//   engine::Settings::Set("leaderboard_url", server.url());  // "http://127.0.0.1:<port>", no slash
//   ... play ...
//   server.Requests()          // every request so far, in arrival order (a copy)
//   server.RequestsTo(path)    // only those to one path, e.g. LoopbackLeaderboard::kScorePath
//   server.Registrations()     // how many registrations it answered with a new user
//   // ~LoopbackLeaderboard stops the server and joins its thread.
//
// Each recorded request has its method, path, headers (Header(name), names in any case), body,
// and signatureValid: the "Authorization" header recomputed here with the test secret and key,
// independently of the game's code (own percent-encoding, OpenSSL's HMAC-SHA1 and Base64), over
// "http://" + the Host header + the path, as a real service sees the address. cpp-httplib decodes
// percent-escapes in header values before any handler sees them, so the recorded headers are the
// decoded text (a client's percent-encoding of the values is to be checked on its own side).
//
// Like a real service it answers
//   GET  /api/TmpUserRegister/  signed: 200 {"tmpUserId":"<fresh id>","tmpUserNumber":<1000, 1001, ...>}
//   POST /api/ScoreRegister/    signed, content type "application/json; charset=utf8", a JSON body
//                               with "leaderboardId", "score" and "userId": 200 {"result":"ok"}
// and 401 {"message":"bad signature"} to a bad signature, 400 {"message":...} to a bad score body,
// 404 to anything else. SetHandler(path, handler) replaces the answer for one path (the request is
// still recorded and checked first); Stall(path) holds that path's requests unanswered until the
// server stops, so a client's time-out can be seen. ParseAuthorization(header) gives the four
// pairs decoded, ExpectedSignature(...) the signature a set of values must carry.
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "tests/support/LoopbackServer.h"

namespace testsupport {

struct LeaderboardRequest {
  std::string method;
  std::string path;
  httplib::Headers headers;  // names compare without case
  std::string body;
  bool signatureValid = false;

  std::string Header(const std::string& name) const {
    auto it = headers.find(name);
    return it == headers.end() ? std::string() : it->second;
  }
};

class LoopbackLeaderboard {
 public:
  static constexpr const char* kRegisterPath = "/api/TmpUserRegister/";
  static constexpr const char* kScorePath = "/api/ScoreRegister/";
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  LoopbackLeaderboard(std::string productKey, std::string productSecret)
      : key_(std::move(productKey)), secret_(std::move(productSecret)) {
    server_.http().Get(".*", [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res); });
    server_.http().Post(".*", [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res); });
    started_ = server_.Start();
  }
  ~LoopbackLeaderboard() { server_.Stop(); }
  LoopbackLeaderboard(const LoopbackLeaderboard&) = delete;
  LoopbackLeaderboard& operator=(const LoopbackLeaderboard&) = delete;

  // False when no loopback port could be bound.
  bool ok() const { return started_; }
  int port() const { return server_.port(); }
  std::string url() const { return server_.url(); }

  std::vector<LeaderboardRequest> Requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }
  std::vector<LeaderboardRequest> RequestsTo(const std::string& path) const {
    std::vector<LeaderboardRequest> matching;
    for (const LeaderboardRequest& request : Requests())
      if (request.path == path) matching.push_back(request);
    return matching;
  }
  int Registrations() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return nextUserNumber_ - kFirstUserNumber;
  }

  void SetHandler(const std::string& path, Handler handler) {
    std::lock_guard<std::mutex> lock(mutex_);
    handlers_[path] = std::move(handler);
  }
  void Stall(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    stalled_.insert(path);
  }

  // The signature a client must send for these values (the base string's HMAC-SHA1 in lower-case
  // hex, then Base64), from this file's own encoding. Exposed so a test can check a single case.
  static std::string ExpectedSignature(const std::string& secret, const std::string& method, const std::string& address,
                                       const std::string& key, const std::string& nonce, const std::string& timestamp) {
    std::string params = Encode("nonce") + "=" + Encode(nonce) + "&" + Encode("product_key") + "=" + Encode(key) + "&" +
                         Encode("timestamp") + "=" + Encode(timestamp);
    std::string base = Encode(method) + "&" + Encode(address) + "&" + Encode(params);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha1(), secret.data(), static_cast<int>(secret.size()),
         reinterpret_cast<const unsigned char*>(base.data()), base.size(), digest, &length);
    std::string hex;
    char pair[3];
    for (unsigned int i = 0; i < length; ++i) {
      std::snprintf(pair, sizeof pair, "%02x", digest[i]);
      hex += pair;
    }
    std::string base64(4 * ((hex.size() + 2) / 3) + 1, '\0');
    int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()),
                                  reinterpret_cast<const unsigned char*>(hex.data()), static_cast<int>(hex.size()));
    base64.resize(static_cast<std::size_t>(written));
    return base64;
  }

  // The header's pairs (name to decoded value), or empty when it is not four quoted pairs in the
  // order timestamp, product_key, nonce, signature.
  static std::map<std::string, std::string> ParseAuthorization(const std::string& header) {
    static const char* const kNames[] = {"timestamp", "product_key", "nonce", "signature"};
    std::map<std::string, std::string> pairs;
    std::size_t at = 0;
    for (int i = 0; i < 4; ++i) {
      std::string lead = std::string(i == 0 ? "" : ",") + kNames[i] + "=\"";
      if (header.compare(at, lead.size(), lead) != 0) return {};
      at += lead.size();
      std::size_t close = header.find('"', at);
      if (close == std::string::npos) return {};
      std::string value;
      if (!Decode(header.substr(at, close - at), value)) return {};
      pairs[kNames[i]] = value;
      at = close + 1;
    }
    if (at != header.size()) return {};
    return pairs;
  }

 private:
  static constexpr int kFirstUserNumber = 1000;

  static std::string Encode(const std::string& text) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
      bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
                  c == '_' || c == '~';
      if (keep) {
        out += static_cast<char>(c);
      } else {
        out += '%';
        out += kHex[c >> 4];
        out += kHex[c & 15];
      }
    }
    return out;
  }
  static bool Decode(const std::string& text, std::string& out) {
    auto digit = [](char c) -> int {
      if (c >= '0' && c <= '9') return c - '0';
      if (c >= 'A' && c <= 'F') return c - 'A' + 10;
      return -1;  // the client writes upper-case digits only
    };
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] != '%') {
        out += text[i];
        continue;
      }
      if (i + 2 >= text.size()) return false;
      int high = digit(text[i + 1]), low = digit(text[i + 2]);
      if (high < 0 || low < 0) return false;
      out += static_cast<char>(high * 16 + low);
      i += 2;
    }
    return true;
  }
  static bool IsDigits(const std::string& text, std::size_t maxLength) {
    if (text.empty() || text.size() > maxLength) return false;
    for (char c : text)
      if (c < '0' || c > '9') return false;
    return true;
  }
  static bool IsGuid(const std::string& text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
      bool dash = i == 8 || i == 13 || i == 18 || i == 23;
      char c = text[i];
      if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
  }

  bool SignatureValid(const httplib::Request& req) const {
    std::map<std::string, std::string> pairs = ParseAuthorization(req.get_header_value("Authorization"));
    if (pairs.empty() || pairs["product_key"] != key_ || !IsGuid(pairs["nonce"]) || !IsDigits(pairs["timestamp"], 3))
      return false;
    std::string address = "http://" + req.get_header_value("Host") + req.path;
    return pairs["signature"] ==
           ExpectedSignature(secret_, req.method, address, key_, pairs["nonce"], pairs["timestamp"]);
  }

  static bool ScoreBodyValid(const httplib::Request& req) {
    if (req.get_header_value("Content-Type") != "application/json; charset=utf8") return false;
    nlohmann::json body = nlohmann::json::parse(req.body, nullptr, false);
    return body.is_object() && body.size() == 3 && body.contains("leaderboardId") &&
           body["leaderboardId"].is_string() && body.contains("score") && body["score"].is_number_integer() &&
           body.contains("userId") && body["userId"].is_string();
  }

  static void Reply(httplib::Response& res, int status, const nlohmann::json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
  }

  void Serve(const httplib::Request& req, httplib::Response& res) {
    LeaderboardRequest record{req.method, req.path, req.headers, req.body, SignatureValid(req)};
    Handler handler;
    bool stall = false;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      requests_.push_back(record);
      auto it = handlers_.find(req.path);
      if (it != handlers_.end()) handler = it->second;
      stall = stalled_.count(req.path) > 0;
    }
    if (stall) {
      server_.HoldUntilStopped();
      return;
    }
    if (handler) {
      handler(req, res);
      return;
    }
    if (req.path != kRegisterPath && req.path != kScorePath) {
      Reply(res, 404, {{"message", "no such service"}});
      return;
    }
    if (!record.signatureValid) {
      Reply(res, 401, {{"message", "bad signature"}});
      return;
    }
    if (req.path == kRegisterPath && req.method == "GET") {
      int number = 0;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        number = nextUserNumber_++;
      }
      Reply(res, 200, {{"tmpUserId", "tmp-user_" + std::to_string(number)}, {"tmpUserNumber", number}});
      return;
    }
    if (req.path == kScorePath && req.method == "POST") {
      if (!ScoreBodyValid(req)) {
        Reply(res, 400, {{"message", "bad score body"}});
        return;
      }
      Reply(res, 200, {{"result", "ok"}});
      return;
    }
    Reply(res, 405, {{"message", "wrong method"}});
  }

  std::string key_;
  std::string secret_;
  mutable std::mutex mutex_;
  std::vector<LeaderboardRequest> requests_;
  std::map<std::string, Handler> handlers_;
  std::set<std::string> stalled_;
  int nextUserNumber_ = kFirstUserNumber;
  bool started_ = false;
  // Last, so it stops before the records it writes to are gone.
  LoopbackServer server_;
};

}  // namespace testsupport
