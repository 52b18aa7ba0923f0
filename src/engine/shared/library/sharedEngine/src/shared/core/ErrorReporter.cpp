/*
 * Routes every fatal, warning and information report to one installed handler, formatting it into
 * 8192-byte stack buffers. The FATAL and WARNING macros first store their source file and line in
 * shared globals, and fatal and warning put these before the text while ms_reportFileAndLine is
 * set; information never gets them. Warnings can also be kept, without file and line, in a
 * collector made on first use. The handler is owned here unless it is the built-in default:
 * setErrorHandler deletes the old one, while useDefaultErrorHandler and restoreErrorHandler swap
 * without deleting.
 */
#include "shared/core/ErrorReporter.h"

#include "shared/core/ErrorHandler.h"
#include "shared/core/Os.h"
#include "shared/core/WarningCollector.h"

#include <cstdarg>
#include <cstdio>

namespace ErrorReporterNamespace
{
	DefaultErrorHandler ms_defaultErrorHandler;
	ErrorHandler * ms_errorHandler = &ms_defaultErrorHandler;
	std::shared_ptr<WarningCollector> ms_warningCollector;
	bool ms_collectWarnings = false;
	bool ms_reportFileAndLine = true;
	// Kept until the next setFileAndLine, so a warning or fatal call made without the macros
	// reports the last stored place.
	char const * ms_file = "";
	int ms_line = 0;

	// The last byte of the buffer always stays zero, so texts are cut at 8190 characters.
	void format(char (&buffer)[ErrorReporter::cms_bufferSize], char const * format, va_list arguments)
	{
		// Starts empty, so a format error that writes nothing still leaves a terminated text.
		buffer[0] = '\0';
		vsnprintf(buffer, sizeof(buffer) - 1, format, arguments);
		buffer[sizeof(buffer) - 1] = '\0';
	}

	void formatInto(char (&buffer)[ErrorReporter::cms_bufferSize], char const * format, ...) __attribute__((format(printf, 2, 3)));
	void formatInto(char (&buffer)[ErrorReporter::cms_bufferSize], char const * format, ...)
	{
		va_list arguments;
		va_start(arguments, format);
		ErrorReporterNamespace::format(buffer, format, arguments);
		va_end(arguments);
	}
}

using namespace ErrorReporterNamespace;

void ErrorReporter::setFileAndLine(char const * const file, int const line)
{
	ms_file = file ? file : "";
	ms_line = line;
}

void ErrorReporter::fatal(char const * const format, ...)
{
	char text[cms_bufferSize];
	va_list arguments;
	va_start(arguments, format);
	ErrorReporterNamespace::format(text, format, arguments);
	va_end(arguments);

	char report[cms_bufferSize];
	if (ms_reportFileAndLine)
		formatInto(report, "%s(%d) : FATAL %s", ms_file, ms_line, text);
	else
		formatInto(report, "FATAL %s", text);

	ms_errorHandler->fatal("Fatal", report);

	// A handler that returns does not get to continue the failed operation.
	Os::debugBreak();
}

void ErrorReporter::warning(char const * const format, ...)
{
	char text[cms_bufferSize];
	va_list arguments;
	va_start(arguments, format);
	ErrorReporterNamespace::format(text, format, arguments);
	va_end(arguments);

	char warningText[cms_bufferSize];
	formatInto(warningText, "WARNING %s", text);

	char handlerText[cms_bufferSize];
	if (ms_reportFileAndLine)
		formatInto(handlerText, "%s(%d) : %s", ms_file, ms_line, warningText);
	else
		formatInto(handlerText, "%s", warningText);

	// The collector gets the text without file and line, and the handler then gets the prefixed
	// form.
	if (ms_collectWarnings)
		getWarningCollector()->add(warningText);

	ms_errorHandler->warning("Warning", handlerText);
}

void ErrorReporter::information(char const * const format, ...)
{
	char text[cms_bufferSize];
	va_list arguments;
	va_start(arguments, format);
	ErrorReporterNamespace::format(text, format, arguments);
	va_end(arguments);

	ms_errorHandler->information("Information", text);
}

void ErrorReporter::setReportFileAndLine(bool const reportFileAndLine)
{
	ms_reportFileAndLine = reportFileAndLine;
}

bool ErrorReporter::getReportFileAndLine()
{
	return ms_reportFileAndLine;
}

void ErrorReporter::setErrorHandler(ErrorHandler * const handler)
{
	// The default is a namespace-scope object and is never deleted.
	if (ms_errorHandler != &ms_defaultErrorHandler)
		delete ms_errorHandler;
	ms_errorHandler = handler ? handler : &ms_defaultErrorHandler;
}

ErrorHandler * ErrorReporter::getErrorHandler()
{
	return ms_errorHandler;
}

ErrorHandler * ErrorReporter::useDefaultErrorHandler()
{
	// Neither this nor restoreErrorHandler deletes anything, so a caller can switch to the default
	// for a while and put the previous handler back.
	ErrorHandler * const previous = ms_errorHandler;
	ms_errorHandler = &ms_defaultErrorHandler;
	return previous;
}

void ErrorReporter::restoreErrorHandler(ErrorHandler * const handler)
{
	ms_errorHandler = handler ? handler : &ms_defaultErrorHandler;
}

void ErrorReporter::setCollectWarnings(bool const collectWarnings)
{
	ms_collectWarnings = collectWarnings;
	// Turning collection off drops the collector and its warnings; a shared_ptr held elsewhere
	// keeps that collector alive.
	if (!collectWarnings)
		ms_warningCollector.reset();
}

bool ErrorReporter::getCollectWarnings()
{
	return ms_collectWarnings;
}

std::shared_ptr<WarningCollector> ErrorReporter::getWarningCollector()
{
	if (!ms_warningCollector)
		ms_warningCollector = std::make_shared<WarningCollector>();
	return ms_warningCollector;
}
