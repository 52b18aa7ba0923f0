#ifndef INCLUDED_DebugOutput_H
#define INCLUDED_DebugOutput_H

#include <memory>

// The text route of frame statistics and profiler reports. Nothing is installed by the
// engine: without a sink the texts are formatted nowhere and dropped.
class DebugOutput
{
public:
	class Sink
	{
	public:
		virtual ~Sink() = default;
		virtual void beginFrame() = 0;
		virtual void write(char const * text) = 0;
	};

	static int const cms_bufferSize = 512;

	static void setSink(std::shared_ptr<Sink> const & sink);
	static std::shared_ptr<Sink> const & getSink();

	static void beginFrame();
	// At most cms_bufferSize - 2 characters reach the sink.
	static void printf(char const * format, ...) __attribute__((format(printf, 1, 2)));
};

#endif
