#include "shared/network/AsyncDnsResolver.h"
#include "shared/network/NetworkAddress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

TEST(AsyncDnsResolver, localhostIsAnsweredOnlyWhenTheMainLoopHandsItOver)
{
	AsyncDnsResolver resolver;
	resolver.resolve("localhost");
	ASSERT_TRUE(AsyncDnsResolver::waitForLookUps(10000));
	// The worker has answered, but nothing reaches the resolver between frames by itself.
	EXPECT_FALSE(resolver.getResult().done);
	EXPECT_EQ(AsyncDnsResolver::deliverAnswers(), 1);

	AsyncDnsResolver::Result const & result = resolver.getResult();
	ASSERT_TRUE(result.done);
	ASSERT_FALSE(result.ipv4Addresses.empty() && result.ipv6Addresses.empty());
	for (uint32 const address : result.ipv4Addresses)
		EXPECT_EQ(NetworkAddress(address, 80).getAddressText().rfind("127.", 0), 0u) << NetworkAddress(address, 80).getAddressText();
	for (std::array<unsigned char, 16> const & address : result.ipv6Addresses)
		EXPECT_EQ(NetworkAddress(address, 80).getFamily(), NetworkAddress::F_ipv6);
	EXPECT_EQ(AsyncDnsResolver::deliverAnswers(), 0);
}

TEST(AsyncDnsResolver, aResolverDestroyedBeforeItsAnswerNeverReceivesIt)
{
	{
		AsyncDnsResolver doomed;
		doomed.resolve("localhost");
	}
	// A new resolver that may sit where the old one was still gets only its own answer.
	AsyncDnsResolver waiting;
	ASSERT_TRUE(AsyncDnsResolver::waitForLookUps(10000));
	EXPECT_EQ(AsyncDnsResolver::deliverAnswers(), 0);
	EXPECT_FALSE(waiting.getResult().done);
}

TEST(AsyncDnsResolver, aSecondLookUpReplacesTheFirst)
{
	AsyncDnsResolver resolver;
	resolver.resolve("localhost");
	resolver.resolve("");
	ASSERT_TRUE(AsyncDnsResolver::waitForLookUps(10000));
	EXPECT_EQ(AsyncDnsResolver::deliverAnswers(), 1);
	// The empty name fails: done with two empty lists.
	EXPECT_TRUE(resolver.getResult().done);
	EXPECT_TRUE(resolver.getResult().ipv4Addresses.empty());
	EXPECT_TRUE(resolver.getResult().ipv6Addresses.empty());
}

namespace AsyncDnsResolverTestNamespace
{
	// A look-up that blocks until the test lets it go and keeps count of how many run at once.
	struct Gate
	{
		std::mutex mutex;
		std::condition_variable changed;
		bool open = false;
		int inside = 0;
		int mostInside = 0;
		std::vector<std::string> names;
	};

	Gate * ms_gate = nullptr;

	void gatedLookUp(std::string const & hostName, AsyncDnsResolver::Result & result)
	{
		std::unique_lock<std::mutex> lock(ms_gate->mutex);
		ms_gate->names.push_back(hostName);
		++ms_gate->inside;
		ms_gate->mostInside = std::max(ms_gate->mostInside, ms_gate->inside);
		ms_gate->changed.notify_all();
		ms_gate->changed.wait(lock, [] { return ms_gate->open; });
		--ms_gate->inside;
		// An answer that tells the look-ups apart: the name's length as an address.
		result.ipv4Addresses.push_back(static_cast<uint32>(hostName.size()));
	}

	class GatedLookUps
	{
	public:
		GatedLookUps()
		{
			ms_gate = &m_gate;
			AsyncDnsResolver::setLookUpFunction(&gatedLookUp);
		}

		~GatedLookUps()
		{
			open();
			EXPECT_TRUE(AsyncDnsResolver::waitForLookUps(10000));
			AsyncDnsResolver::setLookUpFunction(nullptr);
		}

		bool waitUntilInside(int const count)
		{
			std::unique_lock<std::mutex> lock(m_gate.mutex);
			return m_gate.changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_gate.inside >= count; });
		}

		void open()
		{
			std::lock_guard<std::mutex> const lock(m_gate.mutex);
			m_gate.open = true;
			m_gate.changed.notify_all();
		}

		Gate m_gate;
	};
}

using namespace AsyncDnsResolverTestNamespace;

TEST(AsyncDnsResolver, lookUpsWaitForABoundedSetOfWorkers)
{
	int const count = 3 * AsyncDnsResolver::cms_maximumWorkerThreads;
	GatedLookUps lookUps;
	std::vector<std::unique_ptr<AsyncDnsResolver>> resolvers;
	for (int i = 0; i < count; ++i)
	{
		resolvers.push_back(std::make_unique<AsyncDnsResolver>());
		resolvers.back()->resolve(std::string(static_cast<size_t>(i + 1), 'h').c_str());
	}
	// Every worker is held at the gate; the other look-ups wait for them.
	ASSERT_TRUE(lookUps.waitUntilInside(AsyncDnsResolver::cms_maximumWorkerThreads));
	EXPECT_EQ(AsyncDnsResolver::getWorkerThreadCount(), AsyncDnsResolver::cms_maximumWorkerThreads);

	// Two resolvers go before their look-ups were taken: those look-ups never run.
	resolvers[count - 1].reset();
	resolvers[count - 2].reset();

	lookUps.open();
	ASSERT_TRUE(AsyncDnsResolver::waitForLookUps(10000));
	EXPECT_EQ(lookUps.m_gate.mostInside, AsyncDnsResolver::cms_maximumWorkerThreads);
	EXPECT_EQ(lookUps.m_gate.names.size(), static_cast<size_t>(count - 2));
	EXPECT_EQ(AsyncDnsResolver::deliverAnswers(), count - 2);
	for (int i = 0; i < count - 2; ++i)
	{
		ASSERT_TRUE(resolvers[static_cast<size_t>(i)]->getResult().done) << i;
		EXPECT_EQ(resolvers[static_cast<size_t>(i)]->getResult().ipv4Addresses, std::vector<uint32>{static_cast<uint32>(i + 1)});
	}

	// A second round runs on the same workers.
	resolvers[0]->resolve("again");
	ASSERT_TRUE(AsyncDnsResolver::waitForLookUps(10000));
	EXPECT_EQ(AsyncDnsResolver::deliverAnswers(), 1);
	EXPECT_EQ(AsyncDnsResolver::getWorkerThreadCount(), AsyncDnsResolver::cms_maximumWorkerThreads);
}
