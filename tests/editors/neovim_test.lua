-- The language server in Neovim's built-in client, headless: opens an example script and a
-- small script of its own, waits for the diagnostics, and asks for completion, hover,
-- definition, references and rename. CVLS names the server, EXAMPLES the examples folder.
local cvls = os.getenv("CVLS")
local examples = os.getenv("EXAMPLES")
local failures = {}

local function check(condition, what)
  if not condition then table.insert(failures, what) end
end

local function finish()
  if #failures > 0 then
    io.stderr:write("neovim: " .. table.concat(failures, "\n") .. "\n")
    vim.cmd("cquit 1")
  end
  io.stdout:write("neovim: the answers are as expected\n")
  vim.cmd("qall!")
end

local client_id = vim.lsp.start_client({
  cmd = { cvls, "--stdio" },
  root_dir = examples,
  init_options = { debounce = 0 },
})
check(client_id ~= nil, "the client did not start")

local function open(path)
  vim.cmd("edit " .. vim.fn.fnameescape(path))
  local buffer = vim.api.nvim_get_current_buf()
  vim.lsp.buf_attach_client(buffer, client_id)
  return buffer
end

local function request(buffer, method, params)
  local answers = vim.lsp.buf_request_sync(buffer, method, params, 10000)
  check(answers ~= nil and answers[client_id] ~= nil, method .. " gave no answer")
  local answer = answers and answers[client_id] or {}
  check(answer.err == nil, method .. " failed: " .. vim.inspect(answer.err))
  return answer.result
end

local function at(buffer, line, character)
  return { textDocument = { uri = vim.uri_from_bufnr(buffer) },
           position = { line = line, character = character } }
end

-- An example script is clean.
local example = open(examples .. "/textstats.cvs")
vim.wait(10000, function() return vim.lsp.get_client_by_id(client_id).initialized end)
local symbols = request(example, "textDocument/documentSymbol",
                        { textDocument = { uri = vim.uri_from_bufnr(example) } })
check(symbols and #symbols > 0 and symbols[1].name == "Count", "the labels of textstats.cvs")

-- A script with a mistake in a folder of its own.
local folder = vim.fn.tempname()
vim.fn.mkdir(folder, "p")
local path = folder .. "/mistake.cvs"
vim.fn.writefile({ "INFOO hello", "GOSUB work", "STOP", ":work", "INFO @UPPER(x)", "EXIT" }, path)
local buffer = open(path)
vim.wait(10000, function() return #vim.diagnostic.get(buffer) > 0 end)
local found = vim.diagnostic.get(buffer)
check(#found == 1 and found[1].lnum == 0 and found[1].message:find("did you mean INFO", 1, true),
      "the diagnostics: " .. vim.inspect(found))

local completion = request(buffer, "textDocument/completion", at(buffer, 4, 7))
local names = {}
for _, item in ipairs(completion and completion.items or {}) do names[item.label] = true end
check(names.UPPER, "completion after @")

local hover = request(buffer, "textDocument/hover", at(buffer, 4, 8))
check(hover and hover.contents.value:find("@UPPER(text)", 1, true), "hover of a call")

local signature = request(buffer, "textDocument/signatureHelp", at(buffer, 4, 12))
check(signature and signature.signatures[1].label == "@UPPER(text)", "signature of a call")

local definition = request(buffer, "textDocument/definition", at(buffer, 1, 7))
local location = definition and (definition[1] or definition)
check(location and location.range.start.line == 3, "definition of a label")

local references = request(buffer, "textDocument/references",
                           vim.tbl_extend("force", at(buffer, 3, 2),
                                          { context = { includeDeclaration = true } }))
check(references and #references == 2, "references of a label")

local rename = request(buffer, "textDocument/rename",
                       vim.tbl_extend("force", at(buffer, 3, 2), { newName = "job" }))
vim.lsp.util.apply_workspace_edit(rename, "utf-16")
check(vim.api.nvim_buf_get_lines(buffer, 1, 2, false)[1] == "GOSUB job", "rename of a label")
check(vim.api.nvim_buf_get_lines(buffer, 3, 4, false)[1] == ":job", "rename of a label line")

vim.fn.delete(folder, "rf")
finish()
