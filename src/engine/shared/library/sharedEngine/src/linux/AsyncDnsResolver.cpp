#include "shared/network/AsyncDnsResolver.h"

#include "shared/core/ErrorReporter.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>

class AsyncDnsResolver::Implementation
{
public:
	Implementation();
	~Implementation();

	void start(char const * hostName);
	void take(uint64 requestId, Result && answer);

	Result m_result;
	uint64 m_requestId;
};

namespace AsyncDnsResolverNamespace
{
	struct Request
	{
		uint64 requestId;
		std::string hostName;
		AsyncDnsResolver::LookUpFunction lookUp;
	};

	struct Answer
	{
		uint64 requestId;
		AsyncDnsResolver::Result result;
	};

	// What the worker threads and the main thread share. Each worker holds it by shared
	// pointer, so a look-up that outlives everything else still has somewhere to write.
	struct Mailbox
	{
		std::mutex mutex;
		std::condition_variable work;
		std::condition_variable idle;
		std::deque<Request> requests;
		std::vector<Answer> answers;
		int workers = 0;
		int waitingWorkers = 0;
		// Look-ups queued or running.
		int pending = 0;
	};

	std::shared_ptr<Mailbox> const & getMailbox()
	{
		static std::shared_ptr<Mailbox> const mailbox = std::make_shared<Mailbox>();
		return mailbox;
	}

	// Live resolvers by the id of the look-up they wait for. Main thread only. Ids, unlike
	// addresses, are never reused, so an answer cannot reach a newer resolver by mistake.
	std::map<uint64, AsyncDnsResolver::Implementation *> & getRegistry()
	{
		static std::map<uint64, AsyncDnsResolver::Implementation *> registry;
		return registry;
	}

	uint64 ms_nextRequestId = 1;
	AsyncDnsResolver::LookUpFunction ms_lookUpFunction = nullptr;

	void lookUpWithSystem(std::string const & hostName, AsyncDnsResolver::Result & result)
	{
		if (hostName.empty())
			return;
		addrinfo hints;
		memset(&hints, 0, sizeof(hints));
		hints.ai_family = AF_UNSPEC;
		// One entry per address instead of one per socket kind.
		hints.ai_socktype = SOCK_STREAM;
		addrinfo * list = nullptr;
		if (getaddrinfo(hostName.c_str(), nullptr, &hints, &list) != 0)
			return;
		for (addrinfo const * entry = list; entry; entry = entry->ai_next)
		{
			if (entry->ai_family == AF_INET && entry->ai_addr)
			{
				sockaddr_in const * const ipv4 = reinterpret_cast<sockaddr_in const *>(entry->ai_addr);
				result.ipv4Addresses.push_back(ntohl(ipv4->sin_addr.s_addr));
			}
			else if (entry->ai_family == AF_INET6 && entry->ai_addr)
			{
				sockaddr_in6 const * const ipv6 = reinterpret_cast<sockaddr_in6 const *>(entry->ai_addr);
				std::array<unsigned char, 16> bytes;
				memcpy(bytes.data(), &ipv6->sin6_addr, bytes.size());
				result.ipv6Addresses.push_back(bytes);
			}
		}
		freeaddrinfo(list);
	}

	// A worker takes queued look-ups one at a time for the life of the process.
	void work(std::shared_ptr<Mailbox> const mailbox)
	{
		std::unique_lock<std::mutex> lock(mailbox->mutex);
		for (;;)
		{
			++mailbox->waitingWorkers;
			mailbox->work.wait(lock, [&] { return !mailbox->requests.empty(); });
			--mailbox->waitingWorkers;
			Request const request = std::move(mailbox->requests.front());
			mailbox->requests.pop_front();
			lock.unlock();

			Answer answer;
			answer.requestId = request.requestId;
			request.lookUp(request.hostName, answer.result);
			answer.result.done = true;

			lock.lock();
			mailbox->answers.push_back(std::move(answer));
			--mailbox->pending;
			mailbox->idle.notify_all();
		}
	}

	// Drops a look-up that no worker has taken yet; one already running finishes unheard.
	void cancel(uint64 const requestId)
	{
		if (requestId == 0)
			return;
		Mailbox & mailbox = *getMailbox();
		std::lock_guard<std::mutex> const lock(mailbox.mutex);
		auto const found = std::find_if(mailbox.requests.begin(), mailbox.requests.end(), [&](Request const & request) { return request.requestId == requestId; });
		if (found == mailbox.requests.end())
			return;
		mailbox.requests.erase(found);
		--mailbox.pending;
		mailbox.idle.notify_all();
	}
}

// ======================================================================

AsyncDnsResolver::Implementation::Implementation() :
	m_result(),
	m_requestId(0)
{
}

AsyncDnsResolver::Implementation::~Implementation()
{
	// A look-up still running is forgotten: its answer finds no resolver.
	AsyncDnsResolverNamespace::getRegistry().erase(m_requestId);
	AsyncDnsResolverNamespace::cancel(m_requestId);
}

void AsyncDnsResolver::Implementation::start(char const * const hostName)
{
	std::map<uint64, Implementation *> & registry = AsyncDnsResolverNamespace::getRegistry();
	registry.erase(m_requestId);
	AsyncDnsResolverNamespace::cancel(m_requestId);
	m_result = Result();
	m_requestId = AsyncDnsResolverNamespace::ms_nextRequestId++;
	registry[m_requestId] = this;

	AsyncDnsResolverNamespace::Request request;
	request.requestId = m_requestId;
	request.hostName = hostName ? hostName : "";
	request.lookUp = AsyncDnsResolverNamespace::ms_lookUpFunction ? AsyncDnsResolverNamespace::ms_lookUpFunction : &AsyncDnsResolverNamespace::lookUpWithSystem;

	std::shared_ptr<AsyncDnsResolverNamespace::Mailbox> const & mailbox = AsyncDnsResolverNamespace::getMailbox();
	std::lock_guard<std::mutex> const lock(mailbox->mutex);
	mailbox->requests.push_back(std::move(request));
	++mailbox->pending;
	// A new worker only when every one there is busy, and never past the limit.
	if (mailbox->waitingWorkers < static_cast<int>(mailbox->requests.size()) && mailbox->workers < cms_maximumWorkerThreads)
	{
		try
		{
			std::thread(AsyncDnsResolverNamespace::work, mailbox).detach();
			++mailbox->workers;
		}
		catch (std::system_error const &)
		{
			// The workers there are take it later; with none, the look-up waits for ever,
			// which callers already allow for.
			REPORT_INFORMATION(("AsyncDnsResolver: could not start a look-up thread"));
		}
	}
	mailbox->work.notify_one();
}

void AsyncDnsResolver::Implementation::take(uint64 const requestId, Result && answer)
{
	if (requestId != m_requestId)
		return;
	m_result = std::move(answer);
	AsyncDnsResolverNamespace::getRegistry().erase(m_requestId);
}

// ======================================================================

int AsyncDnsResolver::deliverAnswers()
{
	std::vector<AsyncDnsResolverNamespace::Answer> answers;
	{
		std::shared_ptr<AsyncDnsResolverNamespace::Mailbox> const & mailbox = AsyncDnsResolverNamespace::getMailbox();
		std::lock_guard<std::mutex> const lock(mailbox->mutex);
		answers.swap(mailbox->answers);
	}
	int delivered = 0;
	std::map<uint64, Implementation *> & registry = AsyncDnsResolverNamespace::getRegistry();
	for (AsyncDnsResolverNamespace::Answer & answer : answers)
	{
		std::map<uint64, Implementation *>::iterator const found = registry.find(answer.requestId);
		if (found == registry.end())
			continue;
		found->second->take(answer.requestId, std::move(answer.result));
		++delivered;
	}
	return delivered;
}

bool AsyncDnsResolver::waitForLookUps(int const timeoutMilliseconds)
{
	std::shared_ptr<AsyncDnsResolverNamespace::Mailbox> const & mailbox = AsyncDnsResolverNamespace::getMailbox();
	std::unique_lock<std::mutex> lock(mailbox->mutex);
	return mailbox->idle.wait_for(lock, std::chrono::milliseconds(timeoutMilliseconds), [&] { return mailbox->pending == 0; });
}

int AsyncDnsResolver::getWorkerThreadCount()
{
	std::shared_ptr<AsyncDnsResolverNamespace::Mailbox> const & mailbox = AsyncDnsResolverNamespace::getMailbox();
	std::lock_guard<std::mutex> const lock(mailbox->mutex);
	return mailbox->workers;
}

void AsyncDnsResolver::setLookUpFunction(LookUpFunction const function)
{
	AsyncDnsResolverNamespace::ms_lookUpFunction = function;
}

AsyncDnsResolver::AsyncDnsResolver() :
	m_implementation(std::make_shared<Implementation>())
{
}

AsyncDnsResolver::~AsyncDnsResolver() = default;

void AsyncDnsResolver::resolve(char const * const hostName)
{
	m_implementation->start(hostName);
}

AsyncDnsResolver::Result const & AsyncDnsResolver::getResult() const
{
	return m_implementation->m_result;
}
