/*
 * Declares a sampling record made of one list of event names and a list of nested List records,
 * which have their own key table.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/mapping/MappingBuilder.h"
#include "backend/mapping/ServerRecord.h"

namespace BNGameSettings {

// Event sampling ("analyticsSampling"); part of the format, read by nothing.
class AnalyticsSamplingSettings : public BNServer::ServerRecord<AnalyticsSamplingSettings> {
public:
    // The isWhiteList flag belongs to the single entry, so lists of both kinds can sit side by
    // side in samplingLists.
    class List : public BNServer::ServerRecord<List> {
    public:
        static void AddMappings(BNServer::MappingBuilder<List>& m);

        bool isWhiteList = false;
        std::optional<std::vector<std::string>> providers;
        std::optional<std::vector<std::string>> events;
    };

    static void AddMappings(BNServer::MappingBuilder<AnalyticsSamplingSettings>& m);

    std::optional<std::vector<std::string>> mirelMandatoryEvents;
    std::optional<std::vector<std::shared_ptr<List>>> samplingLists;
};

}  // namespace BNGameSettings
