/*
 * Checks MultiFetcher, built over a CurlHttpClient, against a loopback server: its results,
 * headers and cookies must match the single client's, it keeps at most six connections per host
 * alive and reuses them, queued pages go out without waiting for a poll, stalled pages fail while
 * pages queued behind them succeed, and throttled answers are retried like the single client's and
 * lower the host's concurrency afterwards. Each test registers its handlers before server.Start()
 * and then drives the fetcher through Start, Poll, IsDone, Take, Fetch and Abandon. Handlers from
 * ServeHung block until the fixture's destructor releases them.
 */
#include "web/curl/multi_fetcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "support/loopback_server.h"
#include "web/curl/curl_http_client.h"

namespace kavero {
namespace {

using namespace std::chrono_literals;
using testing::LoopbackServer;

class MultiFetcherTest : public ::testing::Test {
 protected:
  // A kept connection may carry up to 1000 requests, so the tests that count client ports or kept
  // connections see reuse rather than the server closing connections after a few requests.
  MultiFetcherTest() {
    server.server().set_keep_alive_timeout(1);
    server.server().set_keep_alive_max_count(1000);
  }
  // Releases every hung handler before stopping the server, so Stop does not sit behind handlers
  // waiting out their 10 s.
  ~MultiFetcherTest() override {
    {
      std::lock_guard lock(hung_mutex);
      released = true;
    }
    hung_released.notify_all();
    server.Stop();
  }

  void Serve(const std::string& path, const std::string& body) {
    // The body is captured by value, so the handler keeps its own copy after the argument is gone.
    server.server().Get(path, [body](const httplib::Request&, httplib::Response& response) {
      response.set_content(body, "text/html");
    });
  }

  // Answers nothing until the test ends.
  void ServeHung(const std::string& path) {
    server.server().Get(path, [this](const httplib::Request&, httplib::Response& response) {
      std::unique_lock lock(hung_mutex);
      // The predicate guards against spurious wakeups; the 10 s cap bounds a handler that is never
      // released.
      hung_released.wait_for(lock, 10s, [this] { return released; });
      response.set_content("late", "text/html");
    });
  }

  // Drops the leading slash of `path` because it is joined onto server.base().
  std::string At(const std::string& path) const { return server.base() + path.substr(1); }

  LoopbackServer server;
  std::mutex hung_mutex;
  std::condition_variable hung_released;
  // Guarded by hung_mutex; set only by the destructor.
  bool released = false;
};

// Each path is fetched once by the single client and once by the fetcher, and ok, body and error
// must agree, whatever the single client does with redirects, a Location on a 200 answer, an
// oversize body or an unserved path.
TEST_F(MultiFetcherTest, GivesTheSingleClientsResults) {
  Serve("/page", "<html>body</html>");
  server.server().Get("/missing", [](const httplib::Request&, httplib::Response& response) {
    response.status = 404;
    response.set_content("not here", "text/html");
  });
  server.server().Get("/moved", [](const httplib::Request&, httplib::Response& response) {
    response.set_redirect("/page");
  });
  server.server().Get("/located", [](const httplib::Request&, httplib::Response& response) {
    response.set_header("Location", "/page");
    response.set_content("ok but located", "text/html");
  });
  Serve("/large", std::string(100, 'x'));
  server.Start();

  HttpLimits limits;
  // The 100-byte body of "/large" exceeds this limit, so both clients must fail it in the same
  // way.
  limits.max_body = 64;
  CurlHttpClient client(limits);
  MultiFetcher fetcher(client);
  for (const std::string path :
       {"/page", "/missing", "/moved", "/located", "/large", "/unserved"}) {
    SCOPED_TRACE(path);
    const auto single = client.Get(At(path));
    const auto multi = fetcher.Fetch(At(path));
    EXPECT_EQ(multi.ok, single.ok);
    EXPECT_EQ(multi.body, single.body);
    EXPECT_EQ(multi.error, single.error);
  }
  // A refused port and a scheme other than http fail as well.
  for (const std::string address : {"http://127.0.0.1:1/", "ftp://127.0.0.1/x"}) {
    SCOPED_TRACE(address);
    const auto single = client.Get(address);
    const auto multi = fetcher.Fetch(address);
    EXPECT_FALSE(multi.ok);
    EXPECT_EQ(multi.error, single.error);
  }
}

TEST_F(MultiFetcherTest, SendsTheSingleClientsHeaders) {
  std::mutex mutex;
  std::vector<httplib::Headers> seen;
  server.server().Get("/page", [&](const httplib::Request& request, httplib::Response& response) {
    auto headers = request.headers;
    // The server's own notes on the connection, not sent by the client.
    std::erase_if(headers, [](const auto& header) {
      return header.first.starts_with("REMOTE_") || header.first.starts_with("LOCAL_");
    });
    std::lock_guard lock(mutex);
    seen.push_back(headers);
    response.set_content("ok", "text/html");
  });
  server.Start();

  CurlHttpClient client;
  MultiFetcher fetcher(client);
  ASSERT_TRUE(client.Get(At("/page")).ok);
  ASSERT_TRUE(fetcher.Fetch(At("/page")).ok);
  // Both requests must have reached the handler before their headers can be compared.
  ASSERT_EQ(seen.size(), 2u);
  // Headers is a multimap, so equality also needs the same values for repeated names.
  EXPECT_EQ(seen[1], seen[0]);
}

// Cookies flow both ways: one set through the client is sent by the fetcher, and one set through
// the fetcher is then sent by the client.
TEST_F(MultiFetcherTest, SharesCookiesWithTheSingleClient) {
  const auto set_cookie = [](const std::string& cookie) {
    return [cookie](const httplib::Request&, httplib::Response& response) {
      // Path=/ makes both cookies apply to "/echo".
      response.set_header("Set-Cookie", cookie + "; Path=/");
      response.set_content("set", "text/html");
    };
  };
  server.server().Get("/by-client", set_cookie("first=1"));
  server.server().Get("/by-fetcher", set_cookie("second=2"));
  server.server().Get("/echo", [](const httplib::Request& request, httplib::Response& response) {
    response.set_content(request.get_header_value("Cookie"), "text/plain");
  });
  server.Start();

  CurlHttpClient client;
  MultiFetcher fetcher(client);
  ASSERT_TRUE(client.Get(At("/by-client")).ok);
  EXPECT_EQ(fetcher.Fetch(At("/echo")).body, "first=1");
  ASSERT_TRUE(fetcher.Fetch(At("/by-fetcher")).ok);
  const auto both = client.Get(At("/echo")).body;
  EXPECT_NE(both.find("first=1"), std::string::npos) << both;
  EXPECT_NE(both.find("second=2"), std::string::npos) << both;
}

// Each of 24 pages is started twice, so the server must see 24 requests, at most six at a time,
// over at most six client ports.
TEST_F(MultiFetcherTest, KeepsAtMostSixConnectionsPerHostAlive) {
  std::atomic<int> active = 0;
  std::atomic<int> most_active = 0;
  std::atomic<int> requests = 0;
  std::mutex mutex;
  std::set<int> client_ports;
  server.server().Get(R"(/page/\d+)",
                      [&](const httplib::Request& request, httplib::Response& response) {
                        ++requests;
                        const int now = ++active;
                        // Raises most_active to `now` only when larger; a failed
                        // compare_exchange_weak reloads `before`, and the loop ends once another
                        // thread has stored a value at least as high.
                        int before = most_active;
                        while (now > before && !most_active.compare_exchange_weak(before, now)) {
                        }
                        {
                          std::lock_guard lock(mutex);
                          // Each distinct remote port is one client connection.
                          client_ports.insert(request.remote_port);
                        }
                        // Holding each request for 50 ms makes started pages overlap, so the
                        // concurrency cap becomes visible.
                        std::this_thread::sleep_for(50ms);
                        --active;
                        response.set_content(request.path, "text/html");
                      });
  server.Start();

  CurlHttpClient client;
  MultiFetcher fetcher(client);
  constexpr int kPages = 24;
  for (int i = 0; i < kPages; ++i) {
    fetcher.Start(At("/page/" + std::to_string(i)));
    fetcher.Start(At("/page/" + std::to_string(i)));  // under way already: not sent again
  }
  for (int i = 0; i < kPages; ++i) {
    const auto result = fetcher.Fetch(At("/page/" + std::to_string(i)));
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.body, "/page/" + std::to_string(i));
  }
  EXPECT_EQ(requests, kPages);
  EXPECT_LE(most_active, 6);
  EXPECT_GE(most_active, 2);  // the pages did travel side by side
  // Connections were reused rather than opened per page.
  EXPECT_LE(client_ports.size(), 6u);
}

// A page goes out as soon as it has a connection, without waiting for the
// caller's next poll: when it is started with a kept connection free, and in
// the poll that frees one for it.
TEST_F(MultiFetcherTest, PagesGoOutAsSoonAsTheyHaveAConnection) {
  Serve("/ready", "ready");
  ServeHung(R"(/hung/\d)");
  std::atomic<int> arrived = 0;
  server.server().Get(R"(/next/\d)", [&](const httplib::Request&, httplib::Response& response) {
    ++arrived;
    response.set_content("next", "text/html");
  });
  server.Start();
  // Waits up to 500 × 10 ms = 5 s without polling the fetcher, so a page counts only if it left on
  // its own.
  const auto arrives = [&](int count) {
    for (int i = 0; i < 500 && arrived < count; ++i) std::this_thread::sleep_for(10ms);
    return arrived >= count;
  };

  CurlHttpClient client;
  {
    MultiFetcher fetcher(client);
    ASSERT_TRUE(fetcher.Fetch(At("/ready")).ok);
    // No poll follows, so the request must be sent inside Start on the connection kept from
    // "/ready".
    fetcher.Start(At("/next/1"));  // on the connection the first page left open
    EXPECT_TRUE(arrives(1));
  }
  // Five hung pages plus "/ready" make six under way on the host, so "/next/2" is queued; the poll
  // inside Fetch that completes "/ready" must also send it.
  MultiFetcher fetcher(client);
  for (int i = 0; i < 5; ++i) fetcher.Start(At("/hung/" + std::to_string(i)));
  fetcher.Start(At("/ready"));
  fetcher.Start(At("/next/2"));  // waits: the host has six under way
  ASSERT_TRUE(fetcher.Fetch(At("/ready")).ok);
  EXPECT_TRUE(arrives(2));
}

// Six hung pages take all six connections, so "/page" can only go out once the stall timeout fails
// them.
TEST_F(MultiFetcherTest, StalledPagesFailWhilePagesQueuedBehindThemSucceed) {
  for (int i = 0; i < 6; ++i) ServeHung("/hung/" + std::to_string(i));
  Serve("/page", "fine");
  server.Start();

  HttpLimits limits;
  // Time spent waiting for a free connection must not count as connecting.
  limits.connect_timeout = 200ms;
  limits.stall_timeout = 1s;
  CurlHttpClient client(limits);
  MultiFetcher fetcher(client);
  for (int i = 0; i < 6; ++i) fetcher.Start(At("/hung/" + std::to_string(i)));
  const auto page = fetcher.Fetch(At("/page"));
  EXPECT_TRUE(page.ok) << page.error;
  EXPECT_EQ(page.body, "fine");
  for (int i = 0; i < 6; ++i) {
    const auto hung = fetcher.Fetch(At("/hung/" + std::to_string(i)));
    // A stalled page fails with an empty body rather than any partial content.
    EXPECT_FALSE(hung.ok);
    EXPECT_EQ(hung.body, "");
  }
}

TEST_F(MultiFetcherTest, UnfinishedTransfersCanBeDroppedOrLeftBehind) {
  std::atomic<int> requests = 0;
  ServeHung("/hung");
  server.server().Get("/page", [&](const httplib::Request&, httplib::Response& response) {
    ++requests;
    response.set_content("fresh", "text/html");
  });
  server.Start();

  CurlHttpClient client;
  MultiFetcher fetcher(client);
  // Take of a page that was never started fails.
  EXPECT_FALSE(fetcher.Take(At("/page")).ok);  // never started

  // Requests 1 and 2: Fetch takes its result, so the Start after it sends again.
  ASSERT_TRUE(fetcher.Fetch(At("/page")).ok);
  fetcher.Start(At("/page"));
  while (!fetcher.IsDone(At("/page"))) fetcher.Poll(10ms);
  // Abandoning a finished page drops its result, so the following Fetch sends a third request.
  fetcher.Abandon(At("/page"));
  EXPECT_FALSE(fetcher.IsDone(At("/page")));
  // Forgotten, so asked for again.
  EXPECT_EQ(fetcher.Fetch(At("/page")).body, "fresh");
  EXPECT_EQ(requests, 3);

  fetcher.Start(At("/hung"));
  fetcher.Poll(50ms);
  // Abandons a transfer that is still in flight; the poll after it must not bring back a result.
  fetcher.Abandon(At("/hung"));
  fetcher.Poll(0ms);
  EXPECT_FALSE(fetcher.IsDone(At("/hung")));
  // Left running when the fetcher goes.
  fetcher.Start(At("/hung"));
  fetcher.Poll(50ms);
}

TEST_F(MultiFetcherTest, ThrottledPagesAreAskedAgainAtMostTwiceLikeTheSingleClient) {
  struct Case {
    const char* name;
    int status;
    const char* retry_after;  // "": none; the forms it takes are RetryAfterOf's tests
    int throttled;            // answers throttled before the page is served
    bool ok;
    int requests;
    // The 100 ms slack is taken off this when compared.
    int waits;  // the least number of whole seconds waited
  };
  // A 429 or 503 with Retry-After of at most 30 s is asked again at most twice (three throttled
  // answers give three requests and two waits); above 30 s, without Retry-After, or with a 404 the
  // first answer stands.
  const Case cases[] = {
      {"429, 1 s, once", 429, "1", 1, true, 2, 1},
      {"429 three times", 429, "1", 3, false, 3, 2},
      {"Retry-After above 30 s", 503, "31", 1, false, 1, 0},
      {"no Retry-After", 429, "", 1, false, 1, 0},
      {"Retry-After with 404", 404, "1", 1, false, 1, 0},
  };
  std::mutex mutex;
  std::map<std::string, int> requests;
  // The case index comes from the path, and the driver prefix keeps the two drivers' request
  // counts apart.
  server.server().Get(R"(/(client|fetcher)/(\d+))",
                      [&](const httplib::Request& request, httplib::Response& response) {
                        const Case& c = cases[std::stoi(request.matches[2])];
                        int count = 0;
                        {
                          std::lock_guard lock(mutex);
                          // The count reaching past `throttled` switches the answer to the page;
                          // e.g. throttled 1 gives busy, then page.
                          count = ++requests[request.path];
                        }
                        if (count > c.throttled) {
                          response.set_content("page", "text/html");
                          return;
                        }
                        response.status = c.status;
                        if (*c.retry_after) response.set_header("Retry-After", c.retry_after);
                        response.set_content("busy", "text/plain");
                      });
  server.Start();

  CurlHttpClient client;
  MultiFetcher fetcher(client);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    for (const std::string driver : {"client", "fetcher"}) {
      SCOPED_TRACE(driver);
      const std::string path = "/" + driver + "/" + std::to_string(i);
      int turns = 0;
      const auto start = std::chrono::steady_clock::now();
      const auto result =
          driver == "client" ? client.Get(At(path)) : fetcher.Fetch(At(path), [&] { ++turns; });
      const auto waited = std::chrono::steady_clock::now() - start;
      EXPECT_EQ(result.ok, c.ok) << result.error;
      EXPECT_EQ(result.body, c.ok ? "page" : "");
      // Handler threads write `requests`, so reads take the same mutex.
      std::lock_guard lock(mutex);
      EXPECT_EQ(requests[path], c.requests);
      EXPECT_GE(waited, std::chrono::seconds(c.waits) - 100ms);
      // A wait the server asks for and that is not kept is not waited at all.
      if (c.waits == 0) {
        // Covers the 31 s case: a wait that is not kept must not be slept at all.
        EXPECT_LT(waited, 10s);
      }
      // The fetcher gives the window its turn while it waits.
      if (driver == "fetcher" && c.waits > 0) {
        // At least ten turns in a wait of a second or more.
        EXPECT_GE(turns, 10);
      }
    }
  }
}

// The first request is answered 429 with Retry-After 1; from then on the host must get at most
// three requests at a time out of the 60 pages.
TEST_F(MultiFetcherTest, AHostThatThrottlesGetsFewerConnectionsFromThenOn) {
  using Clock = std::chrono::steady_clock;
  std::mutex mutex;
  std::optional<Clock::time_point> throttled_at;
  int active = 0;
  int most_active_later = 0;
  int requests_later = 0;
  server.server().Get(R"(/page/\d+)",
                      [&](const httplib::Request& request, httplib::Response& response) {
                        {
                          std::lock_guard lock(mutex);
                          // Only the very first request is throttled; every later one is served.
                          if (!throttled_at) {
                            throttled_at = Clock::now();
                            response.status = 429;
                            response.set_header("Retry-After", "1");
                            return;
                          }
                          ++active;
                          // Pages sent before the throttled answer came back are done by then.
                          if (Clock::now() - *throttled_at > 300ms) {
                            ++requests_later;
                            most_active_later = std::max(most_active_later, active);
                          }
                        }
                        std::this_thread::sleep_for(50ms);
                        {
                          std::lock_guard lock(mutex);
                          --active;
                        }
                        response.set_content(request.path, "text/html");
                      });
  server.Start();

  CurlHttpClient client;
  MultiFetcher fetcher(client);
  constexpr int kPages = 60;
  for (int i = 0; i < kPages; ++i) fetcher.Start(At("/page/" + std::to_string(i)));
  for (int i = 0; i < kPages; ++i) {
    const auto result = fetcher.Fetch(At("/page/" + std::to_string(i)));
    EXPECT_TRUE(result.ok) << i << ": " << result.error;
  }
  std::lock_guard lock(mutex);
  // Guards against a pass with nothing measured after the throttle.
  EXPECT_GT(requests_later, 0);
  EXPECT_LE(most_active_later, 3);
}

}  // namespace
}  // namespace kavero
