#ifndef INCLUDED_ErrorReporter_H
#define INCLUDED_ErrorReporter_H

#include <memory>

class ErrorHandler;
class WarningCollector;

// The one process-wide route of every diagnostic: fatal, warning and information.
// Reports are formatted printf-style and cut at 8190 characters.
class ErrorReporter
{
public:
	static int const cms_bufferSize = 8192;

	static void setFileAndLine(char const * file, int line);

	[[noreturn]] static void fatal(char const * format, ...) __attribute__((format(printf, 1, 2)));
	static void warning(char const * format, ...) __attribute__((format(printf, 1, 2)));
	static void information(char const * format, ...) __attribute__((format(printf, 1, 2)));

	static void setReportFileAndLine(bool reportFileAndLine);
	static bool getReportFileAndLine();

	// Takes ownership; the previous handler is deleted unless it is the built-in default.
	static void setErrorHandler(ErrorHandler * handler);
	static ErrorHandler * getErrorHandler();
	static ErrorHandler * useDefaultErrorHandler();
	static void restoreErrorHandler(ErrorHandler * handler);

	static void setCollectWarnings(bool collectWarnings);
	static bool getCollectWarnings();
	static std::shared_ptr<WarningCollector> getWarningCollector();
};

// Every check passes its own source file and line before reporting.
#define FATAL(condition, arguments) \
	do { if (condition) { ErrorReporter::setFileAndLine(__FILE__, __LINE__); ErrorReporter::fatal arguments; } } while (false)
#define WARNING(condition, arguments) \
	do { if (condition) { ErrorReporter::setFileAndLine(__FILE__, __LINE__); ErrorReporter::warning arguments; } } while (false)
#define REPORT_INFORMATION(arguments) \
	do { ErrorReporter::information arguments; } while (false)

#endif
