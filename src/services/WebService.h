#pragma once

#include "services/Handler.h"

#include <string>

struct WebResponse {
    std::string Error; // empty on success
    std::string Body;
};

// Plain HTTP requests.
class WebService {
public:
    virtual ~WebService() = default;

    virtual void Get(const std::string& url, Handler<void(const WebResponse&)> done) = 0;
};
