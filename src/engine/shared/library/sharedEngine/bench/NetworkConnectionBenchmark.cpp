/*
 * Measures how fast a NetworkConnection receives and dispatches many 9-byte frames from a Unix
 * socket pair, beside decoding the same bytes straight from memory with MessageReader. Every frame
 * carries one fixed message type, which BenchConnection routes to a CountingHandler; other types
 * fall back to the base lookup. Each iteration builds a fresh socket pair and connection with
 * timing paused, then times only the updates until the handler has counted every frame. A message
 * processor stays installed for the whole receiving benchmark and is removed at its end.
 */
#include "shared/core/CallChain.h"
#include "shared/message/MessageHandler.h"
#include "shared/message/MessageProcessor.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/NetworkConnection.h"

#include <benchmark/benchmark.h>

#include <cerrno>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace NetworkConnectionBenchmarkNamespace
{
	uint32 const cs_type = 0x1234ABCDu;
	// Four length bytes, four type bytes and one payload byte.
	size_t const cs_frameSize = 9;

	MessageValidatorTrue ms_validator;

	class CountingHandler : public MessageHandler
	{
	public:
		CountingHandler() : MessageHandler("CountingHandler", &ms_validator) {}

		void handle(NetworkConnection &, MessageReader & reader) override
		{
			uint8 value = 0;
			// Reads the one payload byte of each frame and adds it to the running sum.
			reader >> value;
			sum += value;
			++count;
		}

		uint64 sum = 0;
		size_t count = 0;
	};

	class BenchConnection : public NetworkConnection
	{
	public:
		BenchConnection(Settings const & settings, MessageHandler * handler) : NetworkConnection(settings), m_handler(handler) {}
		MessageHandler * findHandler(uint32 const type) const override { return type == cs_type ? m_handler : NetworkConnection::findHandler(type); }

	private:
		MessageHandler * const m_handler;
	};

	// Frames of a 1-byte payload: length 1, the type, one byte.
	std::string makeFrames(size_t const frames)
	{
		std::string bytes;
		bytes.reserve(frames * cs_frameSize);
		for (size_t i = 0; i < frames; ++i)
		{
			// Length and type go least significant byte first; the payload byte is the frame index
			// truncated, so it wraps every 256 frames.
			char const frame[cs_frameSize] = {1, 0, 0, 0, static_cast<char>(cs_type & 0xFF), static_cast<char>((cs_type >> 8) & 0xFF), static_cast<char>((cs_type >> 16) & 0xFF), static_cast<char>(cs_type >> 24), static_cast<char>(i)};
			bytes.append(frame, cs_frameSize);
		}
		return bytes;
	}

	// The message processor for one benchmark, taken down again at its end, so that the
	// benchmarks after it can install the engine.
	class InstalledProcessor
	{
	public:
		InstalledProcessor() { MessageProcessor::install(new DefaultMessageProcessor); }
		~InstalledProcessor() { ExitChain::run(); }
		InstalledProcessor(InstalledProcessor const &) = delete;
		InstalledProcessor & operator=(InstalledProcessor const &) = delete;
	};

	size_t writeSome(int const socket, std::string const & bytes, size_t offset)
	{
		while (offset < bytes.size())
		{
			// MSG_DONTWAIT makes send return instead of blocking when the socket is full, and
			// MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE. The loop stops on zero or an
			// error and returns how far it got, so the caller can resume from there.
			ssize_t const sent = ::send(socket, bytes.data() + offset, bytes.size() - offset, MSG_DONTWAIT | MSG_NOSIGNAL);
			if (sent <= 0)
				break;
			offset += static_cast<size_t>(sent);
		}
		return offset;
	}
}

using namespace NetworkConnectionBenchmarkNamespace;

// All frames wait in the socket before the update that receives and dispatches them.
static void NetworkConnectionReceiveSmallFrames(benchmark::State & state)
{
	InstalledProcessor const processor;
	size_t const frames = static_cast<size_t>(state.range(0));
	std::string const bytes = makeFrames(frames);
	NetworkConnection::Settings const settings;
	CountingHandler handler;

	for (auto _ : state)
	{
		state.PauseTiming();
		int ends[2];
		if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0)
		{
			state.SkipWithError("no socket pair");
			return;
		}
		// A 1 MiB send buffer is asked for so that most or all frames fit before timing; the
		// largest argument is 29,127 frames, or 262,143 bytes.
		int const big = 1 << 20;
		setsockopt(ends[1], SOL_SOCKET, SO_SNDBUF, &big, sizeof(big));
		auto const connection = std::make_shared<BenchConnection>(settings, &handler);
		connection->attachConnectedSocket(ends[0]);
		// One update runs before timing resumes, so the timed loop starts with the connection
		// already updated once.
		connection->update(0.0f);
		// The count restarts after that update, so only this iteration's frames end the timed
		// loop.
		handler.count = 0;
		size_t written = writeSome(ends[1], bytes, 0);
		state.ResumeTiming();

		// Where the socket could not take everything at once, the rest follows between updates.
		while (handler.count < frames)
		{
			connection->update(0.0f);
			if (written < bytes.size())
				written = writeSome(ends[1], bytes, written);
		}

		state.PauseTiming();
		::close(ends[1]);
		state.ResumeTiming();
	}
	state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * frames));
	state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(NetworkConnectionReceiveSmallFrames)->Arg(512)->Arg(4096)->Arg(256 * 1024 / 9);

// The reference: the same bytes split and read straight from memory.
static void ReferenceDecodeFramesFromMemory(benchmark::State & state)
{
	size_t const frames = static_cast<size_t>(state.range(0));
	std::string const bytes = makeFrames(frames);
	unsigned char const * const data = reinterpret_cast<unsigned char const *>(bytes.data());
	for (auto _ : state)
	{
		uint64 sum = 0;
		// Each step needs the 8-byte header in range; with a length of 1 it advances 9 bytes per
		// frame.
		for (size_t offset = 0; offset + 8 <= bytes.size();)
		{
			uint32 const length = static_cast<uint32>(data[offset]) | (static_cast<uint32>(data[offset + 1]) << 8) | (static_cast<uint32>(data[offset + 2]) << 16) | (static_cast<uint32>(data[offset + 3]) << 24);
			// The payload starts after the length and type.
			MessageReader reader("reference", data + offset + 8, length);
			uint8 value = 0;
			reader >> value;
			sum += value;
			offset += 8 + length;
		}
		benchmark::DoNotOptimize(sum);
	}
	state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * frames));
	state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(ReferenceDecodeFramesFromMemory)->Arg(512)->Arg(4096)->Arg(256 * 1024 / 9);
