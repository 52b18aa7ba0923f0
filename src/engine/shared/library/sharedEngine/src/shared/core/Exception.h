#ifndef INCLUDED_Exception_H
#define INCLUDED_Exception_H

#include "shared/core/Os.h"

#include <stdexcept>
#include <string>

// Recoverable failures. Making one writes an information report with its stack trace,
// so every exception leaves a line in the log whether or not it is caught.
class Exception : public std::runtime_error
{
public:
	explicit Exception(std::string const & message);
	Os::StackTrace const & getStackTrace() const;

private:
	Os::StackTrace m_stackTrace;
};

class FatalException : public Exception
{
public:
	using Exception::Exception;
};

class NonFatalException : public Exception
{
public:
	using Exception::Exception;
};

class FormatErrorException : public NonFatalException
{
public:
	using NonFatalException::NonFatalException;
};

class IoErrorException : public NonFatalException
{
public:
	using NonFatalException::NonFatalException;
};

#endif
