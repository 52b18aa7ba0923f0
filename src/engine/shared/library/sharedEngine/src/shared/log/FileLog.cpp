#include "shared/log/FileLog.h"

#include "shared/core/ConfigFile.h"
#include "shared/core/Exception.h"
#include "shared/core/Os.h"
#include "shared/file/StdioFile.h"
#include "shared/log/Log.h"
#include "shared/time/Timestamp.h"

#include <cstdio>
#include <deque>
#include <memory>
#include <string>

namespace FileLogNamespace
{
	char const * const cms_fileLogSection = "SharedEngine/FileLog";
	int const cms_maximumFileLogTargets = 100;
	int32 const cms_highestFileNumber = 9999;
	size_t const cms_logLineBufferSize = 2048;
	size_t const cms_baseNameLength = 254;
	// Records wait here only while no file can be opened; beyond this the oldest go.
	size_t const cms_maximumQueuedLines = 1024;
	// After every file number failed, opening is tried again only after this long, so an
	// unwritable directory does not cost ten thousand failed opens per record.
	int64 const cms_retrySeconds = 60;

	int32 ms_maximumSize = 1000000000;
	int32 ms_newFileIntervalSeconds = 0;

	int64 getFileLogNow()
	{
		return static_cast<int64>(Timestamp::now().getSecondsSinceEpoch());
	}

	// Writes the queued lines. No thread is started in this system: the target runs it after
	// every record, so the queue never holds more than one record while files can be written.
	class WriteThread
	{
	public:
		explicit WriteThread(std::string const & prefix);

		void queue(char const * line);
		void run();

	private:
		bool chooseFile(int64 now);
		bool tryOpen();
		void startNewBase();
		void makeBaseName();

		std::string const m_prefix;
		std::string m_baseName;
		int32 m_fileNumber;
		int64 m_startTime;
		int64 m_retryTime;
		std::unique_ptr<StdioFile> m_file;
		std::deque<std::string> m_lines;
	};

	class FileLogTarget : public Log::LogTarget
	{
	public:
		explicit FileLogTarget(std::string const & prefix);

		void write(int32 sequenceNumber, char const * timeText, Log::Severity severity, char const * channel, char const * firstId, char const * secondId, char const * text) override;

	private:
		WriteThread m_writeThread;
	};
}

using namespace FileLogNamespace;

// ======================================================================

void FileLog::install()
{
	ms_maximumSize = ConfigFile::getKeyInt(cms_fileLogSection, "maximumSize", 1000000000);
	ms_newFileIntervalSeconds = ConfigFile::getKeyInt(cms_fileLogSection, "newFileIntervalSeconds", 0);
	for (int i = 0; i < cms_maximumFileLogTargets; ++i)
	{
		char key[32];
		snprintf(key, sizeof(key), "filePrefix%d", i);
		char const * const prefix = ConfigFile::getKeyString(cms_fileLogSection, key, nullptr);
		if (!prefix)
			break;
		Log::addTarget(std::make_shared<FileLogTarget>(prefix));
	}
}

// ======================================================================

FileLogNamespace::FileLogTarget::FileLogTarget(std::string const & prefix) :
	m_writeThread(prefix)
{
}

void FileLogNamespace::FileLogTarget::write(int32 const sequenceNumber, char const * const timeText, Log::Severity const severity, char const * const channel, char const * const firstId, char const * const secondId, char const * const text)
{
	char line[cms_logLineBufferSize];
	int const length = snprintf(line, cms_logLineBufferSize - 1, "%d\t%s\t%s\t%s\t%s\t%s\t%s\n", sequenceNumber, timeText, Log::getSeverityName(severity), channel, firstId, secondId, text);
	line[cms_logLineBufferSize - 1] = '\0';
	// A cut line keeps its line feed, so the next record still starts a line of its own.
	if (length >= static_cast<int>(cms_logLineBufferSize - 2))
		line[cms_logLineBufferSize - 3] = '\n';
	m_writeThread.queue(line);
	m_writeThread.run();
}

// ======================================================================

FileLogNamespace::WriteThread::WriteThread(std::string const & prefix) :
	m_prefix(prefix),
	m_baseName(),
	m_fileNumber(0),
	m_startTime(0),
	m_retryTime(0),
	m_file(),
	m_lines()
{
	makeBaseName();
}

void FileLogNamespace::WriteThread::makeBaseName()
{
	m_baseName = m_prefix + "_" + Os::getTimestampString() + "_";
	if (m_baseName.size() > cms_baseNameLength)
		m_baseName.resize(cms_baseNameLength);
}

void FileLogNamespace::WriteThread::startNewBase()
{
	m_file.reset();
	++m_fileNumber;
	m_startTime = 0;
	makeBaseName();
}

void FileLogNamespace::WriteThread::queue(char const * const line)
{
	m_lines.emplace_back(line);
	while (m_lines.size() > cms_maximumQueuedLines)
		m_lines.pop_front();
}

bool FileLogNamespace::WriteThread::tryOpen()
{
	char name[cms_baseNameLength + 32];
	snprintf(name, sizeof(name), "%s%04d.log", m_baseName.c_str(), m_fileNumber);
	try
	{
		std::unique_ptr<StdioFile> file = std::make_unique<StdioFile>(name, StdioFile::OM_append, false);
		if (file->isOpen() && file->getLength() < ms_maximumSize)
		{
			m_file = std::move(file);
			return true;
		}
	}
	catch (Exception const &)
	{
	}
	return false;
}

bool FileLogNamespace::WriteThread::chooseFile(int64 const now)
{
	if (m_startTime != 0 && ms_newFileIntervalSeconds > 0 && now - m_startTime > ms_newFileIntervalSeconds)
		startNewBase();
	if (m_file)
	{
		if (m_file->getLength() < ms_maximumSize)
			return true;
		startNewBase();
	}
	if (now < m_retryTime)
		return false;

	while (m_fileNumber <= cms_highestFileNumber)
	{
		if (tryOpen())
			return true;
		startNewBase();
	}

	// Every number is used up: start over at 0 with a new base name.
	m_fileNumber = 0;
	m_startTime = 0;
	makeBaseName();
	if (tryOpen())
		return true;
	m_retryTime = now + cms_retrySeconds;
	return false;
}

void FileLogNamespace::WriteThread::run()
{
	if (m_lines.empty())
		return;
	int64 const now = getFileLogNow();
	if (!chooseFile(now))
		return;

	try
	{
		while (!m_lines.empty())
		{
			std::string const & line = m_lines.front();
			m_file->write(line.data(), static_cast<int32>(line.size()));
			m_lines.pop_front();
		}
		m_file->flush();
	}
	catch (Exception const &)
	{
		// The next record opens a file again; what is still queued waits for it.
		m_file.reset();
		return;
	}
	if (m_startTime == 0)
		m_startTime = now;
}
