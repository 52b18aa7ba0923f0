#ifndef INCLUDED_UrlRules_H
#define INCLUDED_UrlRules_H

#include <string>

// What may leave the program as a URL (implemented by linux/UrlOpener, which starts the
// desktop's opener with it). URLs come from data (the "HandleUrlEvent" texts, links of a
// page) and mails carry players' names, so a text is escaped as the phone escapes it, and
// only then does the gate let it out: http, https or mailto, ASCII without control
// characters or spaces, handed to the opener as one argument. A mail's subject and body are
// percent-encoded separately and its recipient must be a plain address, so no text can add
// a header or another recipient.
namespace UrlRules
{
	// The phone's URL escaping: a character that may not stand in a URL (a space, a quote,
	// "<>\\^`{|}", a "%" that does not start an escape) is percent-escaped; the others stay,
	// control characters too (the gate refuses them). False for a text that is not ASCII:
	// it yields no URL.
	bool escape(std::string const & text, std::string & url);

	// The gate: true for an http or https URL with something after "//", or a mailto URL,
	// that is ASCII with no control character or space; otherwise the reason it is refused.
	bool isOpenable(std::string const & url, std::string & reason);

	// Every byte but the unreserved letters, digits and "-._~" as "%XX".
	std::string percentEncode(std::string const & text);

	// "mailto:" + recipient + "?subject=" + subject + "&body=" + body with the subject and
	// body percent-encoded once. False when the recipient is neither empty nor a plain address.
	bool makeMailtoUrl(std::string const & recipient, std::string const & subject, std::string const & body, std::string & url);

	// Where an in-app page's link goes, by the URL's scheme.
	enum Navigation
	{
		// A scheme that begins with "tpbowhttp": the link less its first five characters,
		// opened outside the program.
		N_openOutside,
		// A scheme that begins with "http": loaded in the page's view.
		N_load,
		// Any other scheme: the whole link handed to the system.
		N_handToSystem
	};
	// The navigation of a link and the URL that goes on.
	Navigation navigate(std::string const & link, std::string & target);

	// The scheme: the text before the first ":", lower-cased; empty when there is none.
	std::string getScheme(std::string const & url);
}

#endif
