#ifndef INCLUDED_ErrorHandler_H
#define INCLUDED_ErrorHandler_H

// Receives every finished report. The label is "Information", "Warning" or "Fatal".
class ErrorHandler
{
public:
	virtual ~ErrorHandler() = default;
	virtual void information(char const * label, char const * text) = 0;
	virtual void warning(char const * label, char const * text) = 0;
	virtual void fatal(char const * label, char const * text) = 0;
};

// Writes reports to standard error; a fatal report adds a stack trace and ends the program.
class DefaultErrorHandler : public ErrorHandler
{
public:
	void information(char const * label, char const * text) override;
	void warning(char const * label, char const * text) override;
	void fatal(char const * label, char const * text) override;
};

#endif
