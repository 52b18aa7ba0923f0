/*
 * Keeps the sink in a function-local static. beginFrame and printf copy the shared pointer first,
 * so a sink swapped meanwhile lives until the call ends.
 */
#include "shared/time/DebugOutput.h"

#include <cstdarg>
#include <cstdio>

namespace DebugOutputNamespace
{
	std::shared_ptr<DebugOutput::Sink> & getDebugOutputSink()
	{
		static std::shared_ptr<DebugOutput::Sink> sink;
		return sink;
	}
}

using namespace DebugOutputNamespace;

void DebugOutput::setSink(std::shared_ptr<Sink> const & sink)
{
	getDebugOutputSink() = sink;
}

std::shared_ptr<DebugOutput::Sink> const & DebugOutput::getSink()
{
	return getDebugOutputSink();
}

void DebugOutput::beginFrame()
{
	std::shared_ptr<Sink> const sink = getDebugOutputSink();
	if (sink)
		sink->beginFrame();
}

void DebugOutput::printf(char const * const format, ...)
{
	std::shared_ptr<Sink> const sink = getDebugOutputSink();
	if (!sink)
		return;
	char buffer[cms_bufferSize] = {};
	va_list arguments;
	va_start(arguments, format);
	// With a zeroed buffer and a size of cms_bufferSize - 1, the text is always terminated, even
	// when it is cut short.
	vsnprintf(buffer, cms_bufferSize - 1, format, arguments);
	va_end(arguments);
	sink->write(buffer);
}
