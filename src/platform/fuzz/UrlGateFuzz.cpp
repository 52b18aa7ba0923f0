// What may leave the program as a URL: texts named by data (escaped, then gated), links of
// a page (the navigation rule, then gated) and mails (recipient, subject and body split at
// NUL bytes, built into a mailto URL). Whatever the input, what the gate accepts is one
// argument of an allowed scheme, ASCII with no control character or space, and a mail's
// URL holds exactly its two headers, which decode back to the texts given.
#include "shared/UrlRules.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace UrlGateFuzzNamespace
{
	void check(bool const condition)
	{
		if (!condition)
			abort();
	}

	void checkAccepted(std::string const & url)
	{
		std::string reason;
		if (!UrlRules::isOpenable(url, reason))
			return;
		for (char const c : url)
		{
			unsigned char const byte = static_cast<unsigned char>(c);
			check(byte > 0x20 && byte < 0x7F);
		}
		std::string const scheme = UrlRules::getScheme(url);
		check(scheme == "http" || scheme == "https" || scheme == "mailto");
		check(url.front() != '-');
	}

	std::string percentDecode(std::string const & text)
	{
		std::string decoded;
		for (size_t i = 0; i < text.size(); ++i)
		{
			if (text[i] != '%')
			{
				decoded += text[i];
				continue;
			}
			check(i + 2 < text.size());
			decoded += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
			i += 2;
		}
		return decoded;
	}

	void checkMail(std::string const & recipient, std::string const & subject, std::string const & body)
	{
		std::string url;
		if (!UrlRules::makeMailtoUrl(recipient, subject, body, url))
			return;
		std::string reason;
		check(UrlRules::isOpenable(url, reason));
		checkAccepted(url);
		std::string const head = "mailto:" + recipient + "?subject=";
		check(url.compare(0, head.size(), head) == 0);
		std::string const rest = url.substr(head.size());
		size_t const body0 = rest.find("&body=");
		check(body0 != std::string::npos);
		std::string const subjectPart = rest.substr(0, body0);
		std::string const bodyPart = rest.substr(body0 + 6);
		for (std::string const * const part : {&subjectPart, &bodyPart})
			check(part->find_first_of("&?#=") == std::string::npos);
		check(percentDecode(subjectPart) == subject);
		check(percentDecode(bodyPart) == body);
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace UrlGateFuzzNamespace;
	std::string const input(reinterpret_cast<char const *>(data), size);

	std::string escaped;
	if (UrlRules::escape(input, escaped))
		checkAccepted(escaped);
	checkAccepted(input);

	std::string target;
	static_cast<void>(UrlRules::navigate(input, target));
	checkAccepted(target);

	std::vector<std::string> parts(3);
	size_t part = 0;
	for (char const c : input)
	{
		if (c == '\0' && part < 2)
			++part;
		else
			parts[part] += c;
	}
	checkMail(parts[0], parts[1], parts[2]);
	return 0;
}
